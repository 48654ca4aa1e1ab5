#pragma once

#include "engine/scene/Layer.h"

#include <optional>

namespace engine {

/// A tall layer that the player drags or wheels up and down behind a window, and that glides on after a drag.
/// It slides by changing its own y, between its bottom edge on the window's bottom (or where it was put, if that is
/// higher) and its top edge on the window's top; its scale plays no part in those limits. It cuts nothing off.
/// It takes the targeted touches that begin in the window at priority 0, and swallows none.
class SlidingLayer : public Layer {
public:
    /// `window` is in the parent's coordinates.
    SlidingLayer(Size contentSize, Rect window);

    /// Goes as near to `y` as the limits allow, and stops gliding.
    void slideTo(float y);
    /// The window through which it shows and takes touches, in the parent's coordinates.
    const Rect& window() const { return window_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void wheeled(float points) override;

protected:
    void update() override;

private:
    void slideBy(float distance);
    Vec2 inParent(Vec2 scenePoint) const;

    Rect window_;
    float highest_;
    float speed_ = 0;              ///< Points a tick.
    std::optional<float> dragged_; ///< While a finger holds the layer: how far it has come since the last tick.
};

} // namespace engine
