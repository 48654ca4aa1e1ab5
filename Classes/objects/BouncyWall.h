#pragma once

#include "objects/Bumper.h"

namespace game {

/// A fixed slab that throws the hero back.
class BouncyWall : public Bumper {
public:
    static constexpr int usualTag = 4322;

    /// `look` is 1 or 2.
    BouncyWall(int look, b2World& world, Vec2 at, float rotation, float scale);
};

} // namespace game
