#pragma once

#include "objects/AlienFleet.h"
#include "objects/Stone.h"

namespace game {

/// A cannon on the left edge that the player switches on and off. While on, it keeps rolling stones across the
/// level, which destroy alien ships and the hero alike.
class Cannon : public Node {
public:
    Cannon(float y, b2World& world, std::vector<AlienFleet*> targets);

    /// The tap target.
    const Sprite& cannon() const { return *cannon_; }

    /// Switches over if the point lies on the cannon.
    void TriggerCannon1(Vec2 point);
    void UpdateCannon(const Node& hero);

private:
    void strike(const Stone& stone, const Node& hero);

    Sprite* cannon_;
    std::array<Stone*, 3> stones_{};
    std::vector<AlienFleet*> targets_;
    bool armed_ = false;
};

} // namespace game
