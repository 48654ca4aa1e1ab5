// Lets a backdrop's layers follow the camera at their own shares of its movement, so that far stars drift slower than
// near planets.

#include "engine/scene/ParallaxNode.h"

#include <limits>

namespace engine {

class ParallaxNode::Carrier final : public Node {
public:
    explicit Carrier(Vec2 ratio) : ratio_(ratio) {}

private:
    Vec2 standpoint() const override {
        Vec2 sum;
        for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
            sum += ancestor->standpoint();
        }
        return Vec2{sum.x * ratio_.x, sum.y * ratio_.y} - sum;
    }

    Vec2 ratio_;
};

Node& ParallaxNode::addCarrier(const Placement& placement) {
    if (!placement.buffered)
        return add<Carrier>(placement.ratio).setZ(placement.z);
    if (!buffered_)
        buffered_ = &add<Node>().setBuffersChildren(true).setZ(std::numeric_limits<int>::min());
    return buffered_->add<Carrier>(placement.ratio).setZ(placement.z).setLeavesBufferWhereDear(placement.restless);
}

} // namespace engine
