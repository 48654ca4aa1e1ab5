// The view of the last level's fall to Earth: the turning globe, its circling clouds and the planets left behind on the
// way down.

#include "backgrounds/EarthBackgroundLayer.h"

namespace game {

EarthBackgroundLayer::EarthBackgroundLayer() {
    addEarth({view().windowSize().width / 2, -1000});
    addPlanets();
}

void EarthBackgroundLayer::addEarth(Vec2 centre) {
    add<Sprite>("earth_back.png").setPosition(centre);
    add<Sprite>("earth.png").setPosition(centre).run(act::spin(30));
    add<Sprite>("earth_uper.png").setPosition(centre);

    // With a corner at the Earth's centre, a cloud's turn carries it round the Earth.
    const auto addCloud = [&](const char* picture, Vec2 corner, float seconds, float angle) {
        add<Sprite>(picture).setAnchor(corner).setPosition(centre).run(act::rotateBy(seconds, angle));
    };
    addCloud("cloud_1.png", {1, 0}, 1440, 360);
    addCloud("cloud_2.png", {1, 0}, 2880, 360);
    addCloud("cloud_3.png", {0, 0}, 2160, -360);
    addCloud("cloud_4.png", {0, 0}, 2880, -360);
}

void EarthBackgroundLayer::addPlanets() {
    const Rect area = view().visibleArea();
    const float middle = view().windowSize().height / 2;

    add<Sprite>("small_earth.png").setPosition({area.left(), middle - 400});
    add<Sprite>("planet_3.png")
        .setPosition({area.right(), middle - 800})
        .run(act::forever(act::moveBy(60, {-1000, 1000})))
        .run(act::loop({act::scaleTo(3, 0.9f, 1.1f), act::scaleTo(3, 1.1f, 0.9f)}));
    add<Sprite>("planet_1.png").setPosition({area.right(), middle - 200});
    add<Sprite>("planet_1.png").setPosition({area.left(), middle - 400});
}

} // namespace game
