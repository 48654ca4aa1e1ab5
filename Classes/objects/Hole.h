#pragma once

#include "app/LevelId.h"
#include "objects/Actor.h"

namespace game {

/// A whirling black or white hole. Its body only senses; the level carries the hero from one to the other.
class Hole : public Actor {
public:
    enum class Kind { Black, White };

    /// Radians a second. On screen, black holes turn clockwise and white holes the other way.
    static constexpr float usualSpin = 3;

    Hole(Kind kind, Space space, b2World& world, Vec2 at);

    const Kind kind;

    /// Draws in a hero that touches the hole. Few holes do.
    void DetectionCollisionWithZib(const Contact& contact) const;
};

} // namespace game
