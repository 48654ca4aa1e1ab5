#pragma once

#include "Game.h"

namespace game {

/// A point of a Verlet rope. Its speed is the way that it came in the last step.
class VPoint {
public:
    explicit VPoint(Vec2 at) { setPos(at); }

    Vec2 position;

    /// Puts the point there, at rest.
    void setPos(Vec2 at) { position = previous_ = at; }
    void applyGravity(float seconds) { position.y -= gravity * seconds; }
    void update() {
        const Vec2 way = position - previous_;
        previous_ = position;
        position += way;
    }

private:
    static constexpr float gravity = 9.8f;

    Vec2 previous_;
};

} // namespace game
