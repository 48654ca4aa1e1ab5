// The drag, the wheel and the glide that move a tall list such as the level selection, held between its ends.

#include "engine/input/SlidingLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float speedSmoothing = 0.4f;  // The latest tick's share in the speed of a drag.
constexpr float glideRetention = 0.95f; // The share of its speed that a glide keeps each tick.
constexpr float slowestGlide = 0.5f;    // Points a tick.

} // namespace

SlidingLayer::SlidingLayer(Size contentSize, Rect window) : window_(window), highest_(window.bottom()) {
    setSize(contentSize);
    enableTargetedTouches(0, Swallow::No);
    scheduleUpdate();
}

void SlidingLayer::slideTo(float y) {
    speed_ = 0;
    highest_ = std::max(highest_, this->y());
    setY(std::min(std::max(y, window_.top() - height()), highest_));
}

void SlidingLayer::slideBy(float distance) {
    const float speed = speed_;
    const float wanted = y() + distance;
    slideTo(wanted);
    speed_ = y() == wanted ? speed : 0;
}

bool SlidingLayer::touchBegan(const Touch& touch) {
    if (dragged_ || !isShown() || !window_.contains(inParent(touch.location))) {
        return false;
    }
    dragged_ = 0;
    speed_ = 0;
    return true;
}

void SlidingLayer::touchMoved(const Touch& touch) {
    const float distance = inParent(touch.location).y - inParent(touch.previous).y;
    dragged_ = dragged_.value_or(0) + distance;
    slideBy(distance);
}

void SlidingLayer::touchEnded(const Touch& /*touch*/) {
    dragged_.reset();
}

void SlidingLayer::touchCancelled(const Touch& /*touch*/) {
    dragged_.reset();
    speed_ = 0;
}

void SlidingLayer::wheeled(float points) {
    if (isShown()) {
        slideTo(y() - points);
    }
}

void SlidingLayer::update() {
    if (dragged_) {
        speed_ = std::lerp(speed_, *dragged_, speedSmoothing);
        dragged_ = 0;
    } else if (std::abs(speed_) >= slowestGlide) {
        slideBy(speed_);
        speed_ *= glideRetention;
    }
}

Vec2 SlidingLayer::inParent(Vec2 scenePoint) const {
    return parent() ? parent()->fromScene(scenePoint) : scenePoint;
}

} // namespace engine
