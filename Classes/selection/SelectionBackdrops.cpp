// The scenery of each space's level selection, laid on the screen itself so that the rows of levels slide between the
// sky and the rocks that frame it.

#include "selection/SelectionBackdrops.h"

#include "app/Player.h"
#include "app/Utils.h"
#include "backgrounds/ParallaxLayer.h"
#include "backgrounds/TurbulentBackdrop.h"
#include "screens/MenuBackdrop.h"

namespace game {
namespace {

constexpr int solarSkyZ = -2000; ///< The Solar System's rows slide even beneath its sun.
// Rows of levels at z 0 pass over the sky and under the frame. The Solar System's rows lie at -10
// instead, below its sun and top rock at 0.
constexpr int skyZ = -1;
constexpr int frameZ = 100;
constexpr float coronaScale = 2;

// The backdrops differ in which corner they hang the sun on: the Solar one takes this, the other
// two the window's, which can lie outside the visible area.
Vec2 visibleCorner() {
    return view().visibleArea().topRight();
}

Vec2 windowCorner() {
    return {view().windowSize().width, view().windowSize().height};
}

void addCorona(Node& screen, Vec2 at, int z) {
    screen.add<ParticleSystem>("sun_new.plist").setPosition(at).setScale(coronaScale).setZ(z);
}

void addTopRock(Node& screen, float left, int z) {
    // Half the picture's size is added to the left and taken from the top, so that its edges, not
    // its centre, meet the given left and the visible top.
    auto& rock = screen.add<Sprite>("top_rock.png");
    rock.setPosition({left + rock.width() / 2, visibleCorner().y - rock.height() / 2}).setZ(z);
}

float turbulentSkyScale() {
    if (Utils::GetIsiPhone5())
        return 2.5f;
    return longerScreenType() == 1 ? 1.5f : 1;
}

} // namespace

void addVoidSelectionBackdrop(Node& screen) {
    screen.add<MenuBackdrop>(MenuBackdropDef{.centreX = visibleCorner().x / 2});
    addBottomRocks(screen, "bottom_rock.png");
    addTurningRock(screen, skyZ);
    addLeftWorld(screen, "left_planet.png", frameZ);
    addHoles(screen, "", skyZ);
    // At frameZ the sun's corona comes to 99, so here both pass in front of the rows.
    addTurningSun(screen, windowCorner(), frameZ);
    addTopRock(screen, view().visibleArea().left(), frameZ);
}

void addTurbulentSelectionBackdrop(Node& screen) {
    screen.add<TurbulentBackdrop>(turbulentSkyScale()).setZ(skyZ);
    addBottomRocks(screen, "bottom_rock_red.png");
    addTurningRock(screen, 0);
    addLeftWorld(screen, "crystal_red.png", frameZ);
    addHoles(screen, "_red", skyZ);
    // This sun stands still and is built by hand, because addTurningSun would put the corona just
    // behind it at 99. Here the corona stays at skyZ, beneath the rows.
    screen.add<Sprite>("sun_img.png").setPosition(windowCorner()).setZ(frameZ);
    addCorona(screen, windowCorner(), skyZ);
    addTopRock(screen, 0, frameZ);
}

void addSolarSelectionBackdrop(Node& screen) {
    screen.add<ParallaxLayer>(ParallaxLayer::Kind::Solar).setZ(solarSkyZ);
    // The ground is the visible bottom here, where the other backdrops leave it at the default of
    // 0.
    addBottomRocks(screen, "solar_bottom_rock.png", view().visibleArea().bottom());
    addTurningSun(screen, visibleCorner(), 0);
    addTopRock(screen, 0, 0);
}

void addHoles(Node& parent, const std::string& tint, int z) {
    const Rect visible = view().visibleArea();
    const auto addHole = [&](const std::string& kind, Vec2 at, float turn) {
        // The tint goes between the kind and the extension, as in "blackhole_red.png", so each
        // tint needs a picture of both kinds.
        parent.add<Sprite>(kind + tint + ".png").setPosition(at).setScale(0.4f).setZ(z).run(act::spin(10, turn));
    };
    // The two full turns have opposite signs, so the holes spin against each other. Positions are
    // in the parent's own coordinates, so under a sliding parent the holes move with it.
    addHole("blackhole", {visible.left() + 350, visible.top() / 2 - 60}, -360);
    addHole("whitehole", {visible.right() / 2, visible.top() - 100}, 360);
}

void addTurningRock(Node& parent, int z) {
    const Vec2 corner = visibleCorner();
    // The centre lies 20 beyond the right edge, so less than half of the picture shows at a time
    // as it turns.
    parent.add<Sprite>("right_art.png").setPosition({corner.x + 20, corner.y / 2}).setZ(z).run(act::spin(20));
}

void addLeftWorld(Node& parent, const char* picture, int z) {
    const Rect visible = view().visibleArea();
    // The centre lies 200 left of the visible edge, so only what reaches further right than that
    // in the picture is seen.
    parent.add<Sprite>(picture).setPosition({visible.left() - 200, visible.top() - 300}).setZ(z);
}

void addBottomRocks(Node& screen, const char* picture, float ground) {
    auto& rocks = screen.add<Sprite>(picture);
    rocks.setPosition({visibleCorner().x / 2, ground + rocks.height() / 2}).setZ(frameZ);
}

void addTurningSun(Node& screen, Vec2 at, int z) {
    // The corona is a separate child of the screen at z - 1, so it does not take on the sun's spin
    // or opacity.
    screen.add<Sprite>("sun_img.png").setPosition(at).setOpacity(230).setZ(z).run(act::spin(15, -360));
    addCorona(screen, at, z - 1);
}

} // namespace game
