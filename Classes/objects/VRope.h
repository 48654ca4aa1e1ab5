#pragma once

#include "objects/VStick.h"

namespace game {

/// A chain of links that sags between two ends. It is only for the eye: whoever owns it says where the ends are.
class VRope : public Node {
public:
    VRope(Vec2 a, Vec2 b);

    /// One tick of swinging between these ends.
    void updateWithPoints(Vec2 a, Vec2 b);

private:
    void updateSprites();

    std::vector<VPoint> points_; ///< Never resized, since the sticks point into it.
    std::vector<VStick> sticks_;
    std::vector<Sprite*> segmentSprites_;
};

} // namespace game
