#pragma once

#include "Game.h"

namespace game {

/// Six far-off rocks, each tumbling to a random place and back for ever.
class SolarRocksLayer : public Node {
public:
    SolarRocksLayer();

private:
    static void RotateAndMoveRock(Node& rock);
};

} // namespace game
