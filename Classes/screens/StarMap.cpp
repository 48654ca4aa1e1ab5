// The scrolling chart on which the player picks one of the three spaces, with the ways back to the title and to the
// store.

#include "screens/StarMap.h"

#include "app/CommonAudio.h"
#include "app/Navigation.h"
#include "engine/input/ScrollView.h"
#include "screens/MenuBackdrop.h"
#include "screens/ScrollMenu.h"

namespace game {
namespace {

constexpr int foregroundZ = 10;
// Above the foreground's, so that the planet, its smoke and its fire do not cover the two ways
// out.
constexpr int buttonZ = 99999;

} // namespace

StarMap::StarMap() {
    preloadButtonSound();
    playMenuMusic();

    add<MenuBackdrop>(MenuBackdropDef{.corner = {width(), height()}, .starFields = false});
    add<ParticleSystem>("galaxy_particles.plist").setPosition(size().centre()).setScale(2.5f);
    addChart();
    addBurningPlanet();

    const Rect visible = view().visibleArea();
    addButton("starmap_back.png", visible.left() + 100, openTitle);
    addButton("starmap_shop.png", visible.right() - 100, openStore);
}

// Places here are in the scroll view's content, so whatever should scroll must be added to
// `chart`, not to this layer. Heights count up from half the layer's height: on a layer 1000 high,
// the solar system sits at 500 + 950 = 1450.
void StarMap::addChart() {
    auto& scrollView = add<ScrollView>(size(), 2 * height());
    scrollView.setOffset(0);
    Node& chart = scrollView.content();

    const Rect visible = view().visibleArea();
    const float middle = height() / 2;
    addSpace(chart, Space::Void, "the_void.png", {visible.right() - 200, middle});
    addSpace(chart, Space::Turbulent, "turbulent_space.png", {visible.left() + 200, middle + 400});
    addSpace(chart, Space::Solar, "solar_system.png", {width() / 2 + 100, middle + 950});

    chart.add<Sprite>("right_planet.png").setPosition({width() + 100, middle + 500}).run(act::spin(10));
    const Vec2 sun{50, middle + 1150};
    chart.add<Sprite>("sun_img.png").setPosition(sun);
    chart.add<ParticleSystem>("sun_new.plist", ParticleSpace::Relative).setPosition(sun).setScale(2).setZ(-1);
}

// A ScrollMenu, where the two buttons at the bottom use a plain Menu, so that a drag begun on a
// space's picture scrolls the chart and chooses nothing.
void StarMap::addSpace(Node& chart, Space space, const char* picture, Vec2 at) {
    auto& menu = chart.add<ScrollMenu>();
    menu.setPosition(at);
    // Most touches here begin a drag, so the picture does not answer a press.
    menu.addItem({.normal = picture, .pressed = picture}, [this, space] { choose(space); }).setScale(0.8f);
}

// Added to the layer itself, so the planet stays in place while the spaces scroll behind it.
void StarMap::addBurningPlanet() {
    const float x = width() / 2;
    add<Sprite>("destroy_planet.png").setPosition({x, -370}).setZ(foregroundZ);
    add<ParticleSystem>("smoke.plist").setPosition({x, 200}).setZ(foregroundZ);
    add<ParticleSystem>("fire.plist").setPosition({x, 150}).setZ(foregroundZ);
}

void StarMap::addButton(const char* picture, float x, Callback openScene) {
    auto& menu = add<Menu>();
    menu.setPosition({x, 160}).setZ(buttonZ);
    menu.addItem({picture}, [openScene = std::move(openScene)] {
        playButtonSound();
        // Comes before the opening, which builds the next screen at once and with it fetches that
        // screen's pictures.
        assets().purge();
        openScene();
    });
}

void StarMap::choose(Space space) {
    playButtonSound();
    log("%s Selected", space == Space::Void    ? "Void Space"
                       : space == Space::Solar ? "Solar System"
                                               : "Turbulent Space");
    // The callback below reads the field when it runs, not when it is set up, so a second tap
    // before then changes which space opens.
    chosen_ = space;
    // A delay of zero still puts the change of scene off until the timers run, so this screen is
    // not replaced in the middle of handling its own button's tap.
    after("open selection", 0, [this] {
        assets().purge();
        openLevelSelection(chosen_);
    });
}

} // namespace game
