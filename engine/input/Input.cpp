// Hands the player's touches, swipes, wheel and tilt from a host or test to the running scene's layers, topmost first,
// and lets go of a finger whose node has left.

#include "engine/input/Input.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Measured in a straight line from where the finger went down to where it lifted, so a long path
// that ends near its start is no swipe.
constexpr float shortestSwipe = 60; // Points.

// Walks the draw order from its back: children with z of 0 or more, then the node itself, then
// those below 0. Children at z -1, 0 and 2 give 2, 0, the node, -1. It stops at the first negative
// z, so the draw order must be sorted by z.
void gatherTopFirst(Node& node, std::vector<Layer*>& layers) {
    const std::vector<Node*>& order = node.drawOrder();
    auto child = order.rbegin();
    for (; child != order.rend() && (*child)->z() >= 0; ++child) {
        gatherTopFirst(**child, layers);
    }
    if (auto* layer = dynamic_cast<Layer*>(&node)) {
        layers.push_back(layer);
    }
    for (; child != order.rend(); ++child) {
        gatherTopFirst(**child, layers);
    }
}

/// Checks each layer when its turn comes, since a handler may remove the ones after it.
template <class Handler>
void deliver(const std::vector<Layer*>& layers, Handler handler) {
    // A layer removed by an earlier handler is still asked whether it runs, so it must still
    // exist; the callers take a `Director::Hold` first.
    for (Layer* layer : layers) {
        if (layer->isRunning()) {
            handler(*layer);
        }
    }
}

std::optional<SwipeDirection> swipeOf(const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    if (travel.length() < shortestSwipe) {
        return std::nullopt;
    }
    // A travel of (-80, 30) is about 85 long and goes Left. An exact diagonal counts as vertical.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        return travel.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    }
    return travel.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

} // namespace

Input::Input(Director& director) : director_(director) {
    director_.setLeaving([this](const Node& node) { forget(node); });
}

Input::~Input() {
    // The callback holds `this`, so it must not outlast this object.
    director_.setLeaving(nullptr);
}

/// The layers that input can reach now, the topmost first.
std::vector<Layer*> Input::reachableLayers() const {
    std::vector<Layer*> layers;
    // During a cross-fade the list is empty: a press is still recorded, but no layer hears of it.
    if (director_.scene() && !director_.isCrossFading()) {
        gatherTopFirst(*director_.scene(), layers);
    }
    return layers;
}

void Input::press(Vec2 at, int finger) {
    const Director::Hold hold(director_);
    // A host can lose a release, as when the button comes up outside the window.
    if (const auto stale = find(finger); stale != fingers_.end()) {
        // Copied and erased before the handlers run, since they may change `fingers_`.
        const Finger lost = *stale;
        fingers_.erase(stale);
        cancel(lost);
    }

    Finger pressed;
    pressed.touch = {.id = finger, .location = at, .previous = at, .start = at};
    const std::vector<Layer*> layers = reachableLayers();
    bool swallowed = false;
    // Layers are asked in priority order until one that claims the touch also swallows it;
    // claimants that don't swallow share it.
    deliver(byPriority(layers), [&](Layer& layer) {
        if (!swallowed && layer.touchBegan(pressed.touch)) {
            pressed.claimants.push_back(&layer);
            swallowed = layer.targeting_->swallow == Swallow::Yes;
        }
    });
    deliver(layers, [&](Layer& layer) {
        if (!swallowed && layer.takesStandardTouches_) {
            pressed.listeners.push_back(&layer);
            layer.touchesBegan({&pressed.touch, 1});
        }
    });

    // This finger is not in `fingers_` yet, so `forget` could not clear layers that left during
    // the handlers above.
    const auto hasLeft = [](const Layer* layer) { return !layer->isRunning(); };
    std::erase_if(pressed.claimants, hasLeft);
    std::erase_if(pressed.listeners, hasLeft);
    fingers_.push_back(std::move(pressed));
}

void Input::move(Vec2 to, int finger) {
    const auto found = find(finger);
    if (found == fingers_.end()) {
        return;
    }
    const Director::Hold hold(director_);
    found->touch.previous = std::exchange(found->touch.location, to);
    // A copy, because a handler that removes a layer makes `forget` edit the stored lists in
    // mid-loop.
    const Finger moved = *found;
    deliver(moved.claimants, [&](Layer& layer) { layer.touchMoved(moved.touch); });
    deliver(moved.listeners, [&](Layer& layer) { layer.touchesMoved({&moved.touch, 1}); });
}

void Input::release(Vec2 at, int finger) {
    const auto found = find(finger);
    if (found == fingers_.end()) {
        return;
    }
    const Director::Hold hold(director_);
    Finger lifted = std::move(*found);
    fingers_.erase(found);
    // Lifting where the finger last was makes `previous` equal `location`, which
    // `Menu::touchEnded` takes as a resting finger.
    lifted.touch.previous = std::exchange(lifted.touch.location, at);
    deliver(lifted.claimants, [&](Layer& layer) { layer.touchEnded(lifted.touch); });
    deliver(lifted.listeners, [&](Layer& layer) { layer.touchesEnded({&lifted.touch, 1}); });
    // Only listeners hear of swipes, after the touch's end.
    if (const auto direction = swipeOf(lifted.touch)) {
        deliver(lifted.listeners, [&](Layer& layer) { layer.swiped(*direction); });
    }
}

void Input::tap(Vec2 at) {
    press(at);
    release(at);
}

void Input::cancelTouches() {
    const Director::Hold hold(director_);
    // The list is emptied first, so handlers find no touch in progress.
    for (const Finger& finger : std::exchange(fingers_, {})) {
        cancel(finger);
    }
}

void Input::wheel(float points) {
    const Director::Hold hold(director_);
    deliver(byPriority(reachableLayers()), [points](Layer& layer) { layer.wheeled(points); });
}

void Input::setTilt(float x) {
    director_.setTilt(x);
}

std::vector<Layer*> Input::byPriority(std::vector<Layer*> layers) {
    std::erase_if(layers, [](const Layer* layer) { return !layer->targeting_; });
    // Lower numbers come first; the stable sort keeps equal priorities topmost first.
    std::ranges::stable_sort(layers, {}, [](const Layer* layer) { return layer->targeting_->priority; });
    return layers;
}

void Input::cancel(const Finger& finger) {
    // Listeners are not told of a cancelled touch.
    deliver(finger.claimants, [&](Layer& layer) { layer.touchCancelled(finger.touch); });
}

std::vector<Input::Finger>::iterator Input::find(int finger) {
    return std::ranges::find(fingers_, finger, [](const Finger& candidate) { return candidate.touch.id; });
}

// The finger itself stays, perhaps with nobody left to hear it, until it is released or cancelled.
void Input::forget(const Node& node) {
    for (Finger& finger : fingers_) {
        std::erase(finger.claimants, &node);
        std::erase(finger.listeners, &node);
    }
}

} // namespace engine
