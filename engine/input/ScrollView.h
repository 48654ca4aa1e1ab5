#pragma once

#include "engine/input/SlidingLayer.h"

namespace engine {

/// A window onto taller content that the player drags or wheels up and down. It glides on after a drag and stops
/// at the content's ends. It takes targeted touches at priority 0 and swallows none.
class ScrollView : public Layer {
public:
    ScrollView(Size viewSize, float contentHeight);

    /// Add what scrolls to this node.
    Node& content() { return content_; }
    const Node& content() const { return content_; }
    /// The content's y: 0 shows its bottom, view height - content height its top.
    float offset() const { return content_.y(); }
    void setOffset(float offset) { content_.slideTo(offset); }

private:
    SlidingLayer& content_;
};

} // namespace engine
