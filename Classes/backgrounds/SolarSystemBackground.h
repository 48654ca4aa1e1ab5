#pragma once

#include "Game.h"

namespace game {

/// The three small planets of the Solar System's sky: two turn, and one fades in and out.
class SolarSystemBackground : public Node {
public:
    SolarSystemBackground();
};

} // namespace game
