#pragma once

#include "objects/Actor.h"

namespace game {

/// A sun that burns the hero on touch, and throws four fireballs diagonally every ten seconds.
class Sun : public Node {
public:
    static constexpr int fireballTag = 102030;

    /// Fireballs burst on whatever carries one of `burstTags`, and pass through everything else.
    Sun(int tag, b2World& world, Vec2 at, std::vector<int> burstTags);

    void DetectCollision(const Contact& contact);

private:
    void ShootFireBall();

    Actor* sun_;
    std::array<Actor*, 4> fireballs_{};
    std::vector<int> burstTags_;
};

} // namespace game
