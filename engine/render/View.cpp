// Fits the game's design resolution to the device's frame, cropped to cover it undistorted or stretched, and turns
// touches and screen points from one into the other.

#include "engine/render/View.h"

namespace engine {

View::View(Size frame) : frame_(frame), design_(frame), visible_{{}, frame} {}

void View::setDesignResolution(Size design, FitPolicy policy) {
    design_ = design;
    Size shown = design;
    if (policy == FitPolicy::NoBorder) {
        if (frame_.width * design.height > frame_.height * design.width) {
            shown.height = frame_.height * design.width / frame_.width;
        } else {
            shown.width = frame_.width * design.height / frame_.height;
        }
    }
    visible_ = {design.centre() - shown.centre(), shown};
}

Vec2 View::toScene(Vec2 framePixel) const {
    return {visible_.left() + framePixel.x * visible_.size.width / frame_.width,
            visible_.top() - framePixel.y * visible_.size.height / frame_.height};
}

Vec2 View::toFrame(Vec2 scenePoint) const {
    return {(scenePoint.x - visible_.left()) * frame_.width / visible_.size.width,
            (visible_.top() - scenePoint.y) * frame_.height / visible_.size.height};
}

} // namespace engine
