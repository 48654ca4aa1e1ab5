#pragma once

#include "Game.h"

namespace game {

/// Six far-off rocks that turn on the spot, at new places every time. They draw twelve of the game's random numbers.
class SmallAsteroids : public Node {
public:
    /// Scatters them over the area from the origin to `corner`.
    explicit SmallAsteroids(Vec2 corner);
};

} // namespace game
