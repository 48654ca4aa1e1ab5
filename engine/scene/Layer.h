#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

#include <optional>
#include <span>

namespace engine {

enum class Swallow { No, Yes };
enum class SwipeDirection { Left, Right, Up, Down };

/// A window-sized node that can take input while it runs. It is placed by its bottom-left corner and scaled
/// about its centre.
class Layer : public Node {
public:
    Layer();

    /// Standard touches: all that no targeted handler swallowed.
    void enableTouches() { takesStandardTouches_ = true; }
    virtual void touchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void touchesMoved(std::span<const Touch> /*touches*/) {}
    virtual void touchesEnded(std::span<const Touch> /*touches*/) {}
    virtual void swiped(SwipeDirection /*direction*/) {}

    /// Targeted touches come first, lower priorities before higher, and among equals the layer drawn on top.
    /// Returning true from `touchBegan` claims the touch; only a claimed touch is followed further, and swallowed.
    void enableTargetedTouches(int priority, Swallow swallow) { targeting_ = {priority, swallow}; }
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    /// A mouse wheel turned, for layers that take targeted touches. Positive asks for what lies further up.
    virtual void wheeled(float /*points*/) {}

    /// Once a tick, the device's sideways tilt: -1 fully left to 1 fully right.
    void enableAccelerometer();
    virtual void tilted(float /*x*/) {}

private:
    friend class Input;

    struct Targeting {
        int priority;
        Swallow swallow;
    };

    std::optional<Targeting> targeting_;
    bool takesStandardTouches_ = false;
    bool takesTilt_ = false;
};

} // namespace engine
