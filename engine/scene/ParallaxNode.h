#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Holds children that follow only a share of their ancestors' movement. With S the sum of the positions of this
/// node and its ancestors, a child shows at offset + S * ratio: ratio 0 pins it to the screen.
/// A child's own position is its offset.
class ParallaxNode : public Node {
public:
    struct Placement {
        Vec2 offset;
        Vec2 ratio;
        int z = 0; ///< Among the placed children; their own z plays no part.
        /// Drawn from one buffer with the others so placed, behind all the rest (`Node::setBuffersChildren`).
        bool buffered = false;
        /// Buffered, it moves by a pixel every frame or two (a spiral that turns, stars that drift with the camera):
        /// where filling is dear, it is drawn directly between buffers of the still layers under and over it
        /// (`Node::setLeavesBufferWhereDear`).
        bool restless = false;
    };

    template <class T, class... Args>
    T& place(const Placement& placement, Args&&... args) {
        T& child = addCarrier(placement).add<T>(std::forward<Args>(args)...);
        child.setPosition(placement.offset);
        return child;
    }

private:
    class Carrier;

    /// A node of its own for each child, whose transform takes back the rest of the ancestors' movement.
    Node& addCarrier(const Placement& placement);

    Node* buffered_ = nullptr; ///< Holds the carriers of buffered children.
};

} // namespace engine
