#include "selection/SelectionBackdrops.h"

#include "app/Player.h"
#include "app/Utils.h"
#include "backgrounds/ParallaxLayer.h"
#include "backgrounds/TurbulentBackdrop.h"
#include "screens/MenuBackdrop.h"

#include <algorithm>

namespace game {
namespace {

constexpr int solarSkyZ = -2000; ///< The Solar System's rows slide even beneath its sun.
constexpr int skyZ = -1;
constexpr int frameZ = 100;
/// The sun only marks a corner of the sky here, and at full size it would reach down over the rows.
constexpr float sunScale = 0.6f;

Vec2 visibleCorner() {
    return view().visibleArea().topRight();
}

Vec2 windowCorner() {
    return {view().windowSize().width, view().windowSize().height};
}

void addCorona(Node& screen, Vec2 at, int z, float scale) {
    screen.add<ParticleSystem>("sun_new.plist").setPosition(at).setScale(2 * scale).setZ(z);
}

Node& addTopRock(Node& screen, float left, int z) {
    auto& rock = screen.add<Sprite>("top_rock.png");
    rock.setPosition({left + rock.width() / 2, visibleCorner().y - rock.height() / 2}).setZ(z);
    return rock;
}

/// The sun turns, so it reaches as far down as its picture is wide.
OpenSky between(const Node& rocks, const Node& topRock, const Node& sun) {
    const float sunReach = sun.width() * sun.scaleX() / 2;
    return {rocks.boundingBox().top(), std::min(topRock.boundingBox().bottom(), sun.y() - sunReach)};
}

float turbulentSkyScale() {
    if (Utils::GetIsiPhone5())
        return 2.5f;
    return longerScreenType() == 1 ? 1.5f : 1;
}

} // namespace

OpenSky addVoidSelectionBackdrop(Node& screen) {
    screen.add<MenuBackdrop>(MenuBackdropDef{.centreX = visibleCorner().x / 2});
    const Node& rocks = addBottomRocks(screen, "bottom_rock.png");
    addTurningRock(screen, skyZ);
    addLeftWorld(screen, "left_planet.png", frameZ);
    addHoles(screen, "", skyZ);
    const Node& sun = addTurningSun(screen, windowCorner(), frameZ, sunScale);
    return between(rocks, addTopRock(screen, view().visibleArea().left(), frameZ), sun);
}

OpenSky addTurbulentSelectionBackdrop(Node& screen) {
    screen.add<TurbulentBackdrop>(turbulentSkyScale()).setZ(skyZ);
    const Node& rocks = addBottomRocks(screen, "bottom_rock_red.png");
    addTurningRock(screen, 0);
    addLeftWorld(screen, "crystal_red.png", frameZ);
    addHoles(screen, "_red", skyZ);
    const Node& sun = screen.add<Sprite>("sun_img.png").setPosition(windowCorner()).setScale(sunScale).setZ(frameZ);
    addCorona(screen, windowCorner(), skyZ, sunScale);
    return between(rocks, addTopRock(screen, 0, frameZ), sun);
}

OpenSky addSolarSelectionBackdrop(Node& screen) {
    screen.add<ParallaxLayer>(ParallaxLayer::Kind::Solar).setZ(solarSkyZ);
    const Node& rocks = addBottomRocks(screen, "solar_bottom_rock.png", view().visibleArea().bottom());
    const Node& sun = addTurningSun(screen, visibleCorner(), 0, sunScale);
    return between(rocks, addTopRock(screen, 0, 0), sun);
}

void addHoles(Node& parent, const std::string& tint, int z) {
    const Rect visible = view().visibleArea();
    const auto addHole = [&](const std::string& kind, Vec2 at, float turn) {
        parent.add<Sprite>(kind + tint + ".png").setPosition(at).setScale(0.4f).setZ(z).run(act::spin(10, turn));
    };
    addHole("blackhole", {visible.left() + 350, visible.top() / 2 - 60}, -360);
    addHole("whitehole", {visible.right() / 2, visible.top() - 100}, 360);
}

void addTurningRock(Node& parent, int z) {
    const Vec2 corner = visibleCorner();
    parent.add<Sprite>("right_art.png").setPosition({corner.x + 20, corner.y / 2}).setZ(z).run(act::spin(20));
}

void addLeftWorld(Node& parent, const char* picture, int z) {
    const Rect visible = view().visibleArea();
    parent.add<Sprite>(picture).setPosition({visible.left() - 200, visible.top() - 300}).setZ(z);
}

Node& addBottomRocks(Node& screen, const char* picture, float ground) {
    auto& rocks = screen.add<Sprite>(picture);
    return rocks.setPosition({visibleCorner().x / 2, ground + rocks.height() / 2}).setZ(frameZ);
}

Node& addTurningSun(Node& screen, Vec2 at, int z, float scale) {
    auto& sun = screen.add<Sprite>("sun_img.png");
    sun.setPosition(at).setScale(scale).setOpacity(230).setZ(z).run(act::spin(15, -360));
    addCorona(screen, at, z - 1, scale);
    return sun;
}

} // namespace game
