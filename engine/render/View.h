#pragma once

#include "engine/Geometry.h"

namespace engine {

enum class FitPolicy {
    NoBorder, ///< The design area covers the frame undistorted; what overflows is cut off.
    ExactFit, ///< The design area is stretched to the frame.
};

/// How the game's design points lie on the device's frame.
class View {
public:
    explicit View(Size frame);

    /// The device's screen in pixels.
    Size frameSize() const { return frame_; }

    void setDesignResolution(Size design, FitPolicy policy);
    /// The whole design area, part of which may be cut off.
    Size windowSize() const { return design_; }
    /// The part of the design area that is on the screen.
    Rect visibleArea() const { return visible_; }

    /// Picture pixels per point. A node takes its size from the value in force when it is made.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    /// Converts between frame pixels (origin top left, y down) and scene points (origin bottom left, y up).
    Vec2 toScene(Vec2 framePixel) const;
    Vec2 toFrame(Vec2 scenePoint) const;

private:
    Size frame_;
    Size design_;
    Rect visible_;
    float contentScale_ = 1;
};

} // namespace engine
