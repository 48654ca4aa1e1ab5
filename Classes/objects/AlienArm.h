#pragma once

#include "objects/Actor.h"
#include "objects/VRope.h"

namespace game {

/// One of an alien's arms: a heavy hand on a rope from the shoulder. It keeps to its own side of the alien.
class AlienArm : public Node {
public:
    enum class Side { Left = -1, Right = 1 };

    AlienArm(Side side, b2World& world, const Node& torso);

    Actor& hand;

    /// Sends the hand's picture to a random place beside the torso, for a second.
    void wander();
    /// One tick of reaching for the hero.
    void chase(const b2Body& hero);
    void updateRope();
    void destroyBodies();

private:
    float outward_; ///< 1 on the right, -1 on the left.
    Vec2 flank_;
    Vec2 shoulder_;
    VRope* rope_;
    b2Body* anchorBody_;
};

} // namespace game
