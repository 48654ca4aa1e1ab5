#pragma once

#include "objects/Actor.h"

namespace game {

/// A rock that is thrown across the level again and again, from a random side at a random height. An arrow at
/// the edge gives warning. The node stands at its parent's origin and carries both.
class BloodyRock : public Node {
public:
    /// The rock comes within `range` points above its lowest height.
    BloodyRock(float range, b2World& world);

    Actor& rock;
    Sprite& arrow;

    /// Raises the hero-destroyed flag if the rock has struck the hero.
    void DetectCollision(const Contact& contact) const;

private:
    void RockSchedular();
    void ThrowRock(Vec2 from, bool fromLeft);

    float range_;
};

} // namespace game
