// Stacks the Solar System's sky, or the Earth's for the last level, from back to front, each layer following the camera
// at its own depth.

#include "backgrounds/ParallaxLayer.h"

#include "backgrounds/EarthBackgroundLayer.h"
#include "backgrounds/FallingStar.h"
#include "backgrounds/SolarCloudsLayer.h"
#include "backgrounds/SolarRocksLayer.h"
#include "backgrounds/SolarStarsLayer.h"
#include "backgrounds/SolarSystemBackground.h"

namespace game {
namespace {

constexpr const char* skyPicture = "solar_system_bg_1.png";
constexpr float skyScale = 1.2f;

} // namespace

ParallaxLayer::ParallaxLayer(Kind kind) {
    if (kind == Kind::Solar)
        buildSolar();
    else
        buildEarth();
}

// Both kinds are built from back to front.

void ParallaxLayer::buildSolar() {
    const Vec2 middle = view().windowSize().centre();

    place<Sprite>({.offset = middle}, skyPicture).setScale(skyScale);
    place<FallingStar>({});
    place<SolarSystemBackground>({.ratio = {0, 0.2f}});
    place<SolarCloudsLayer>({.offset = {middle.x, view().visibleArea().bottom()}, .ratio = {0, 0.1f}});
    place<SolarStarsLayer>({.offset = middle, .ratio = {0, 0.1f}});
    place<SolarRocksLayer>({.offset = {0, middle.y}, .ratio = {0, 0.2f}});
}

void ParallaxLayer::buildEarth() {
    const Vec2 middle = view().windowSize().centre();
    constexpr Vec2 skyRatio{1, 0.04f};

    Node& sky = place<Sprite>({.offset = middle + Vec2{0, 150}, .ratio = skyRatio}, skyPicture).setScale(skyScale);
    // The ground carries the sky on downward, overlapping its lower edge.
    Sprite& ground = place<Sprite>({.ratio = skyRatio}, "main_bg.png");
    ground.setPosition({middle.x, middle.y - sky.height() / 2 - ground.height() / 2 + 250});

    place<FallingStar>({.ratio = {1, 0.01f}});
    place<EarthBackgroundLayer>({.offset = {0, ground.y()}, .ratio = skyRatio});
    place<SolarSystemBackground>({.ratio = {1, 0.1f}});
    place<SolarCloudsLayer>({.offset = {middle.x, view().visibleArea().bottom() + 150}, .ratio = skyRatio});
    place<SolarStarsLayer>({.offset = middle, .ratio = {1, 0.08f}});
    place<SolarRocksLayer>({.offset = {0, middle.y}, .ratio = {1, 0.01f}});

    run(act::loop({act::moveBy(0.2f, {-20, 0}), act::moveBy(0.2f, {20, 0})}));
}

} // namespace game
