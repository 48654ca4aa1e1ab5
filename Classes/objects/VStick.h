#pragma once

#include "objects/VPoint.h"

namespace game {

/// Keeps two points of a rope as far apart as they were when it was made.
class VStick {
public:
    VStick(VPoint& a, VPoint& b) : pointA_(&a), pointB_(&b), restLength_(distance(a.position, b.position)) {}

    const VPoint& getPointA() const { return *pointA_; }
    const VPoint& getPointB() const { return *pointB_; }

    /// Moves each point by half of what the length is out. Points that coincide give no direction, and stay.
    void contract() {
        const Vec2 span = pointB_->position - pointA_->position;
        const float length = span.length();
        if (length == 0)
            return;
        const Vec2 offset = span * ((restLength_ - length) / length / 2);
        pointA_->position -= offset;
        pointB_->position += offset;
    }

private:
    VPoint* pointA_;
    VPoint* pointB_;
    float restLength_;
};

} // namespace game
