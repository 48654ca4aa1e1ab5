// The veils of gas at the top of the Solar System's sky, the furthest drifting slowly from side to side.

#include "backgrounds/SolarCloudsLayer.h"

namespace game {

SolarCloudsLayer::SolarCloudsLayer() {
    const auto addCloud = [this](const char* picture) -> Node& {
        return add<Sprite>(picture).setY(view().visibleArea().top()).setScaleX(1.2f);
    };
    AnimateCloud(addCloud("solar_system_bg_2_1.png"));
    // The two clouds that stand still are one picture.
    addCloud("solar_system_bg_2_2.png");
}

void SolarCloudsLayer::AnimateCloud(Node& cloud) {
    const Vec2 drift{cloud.width() / 10, 0};
    cloud.run(act::loop({act::moveBy(30, drift), act::moveBy(30, -drift)}));
}

} // namespace game
