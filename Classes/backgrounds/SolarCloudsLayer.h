#pragma once

#include "Game.h"

namespace game {

/// Three veils of gas, centred on the top of the screen. The furthest drifts from side to side.
class SolarCloudsLayer : public Node {
public:
    SolarCloudsLayer();

private:
    static void AnimateCloud(Node& cloud);
};

} // namespace game
