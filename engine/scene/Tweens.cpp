// The actions that change one thing about a node.

#include "engine/scene/Script.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace engine::act {
namespace {

/// Asks `plan(node)` for a path when its turn comes, then calls `path(share)` with the share of the time gone by.
template <class Plan>
class Tween final : public ActionRun {
public:
    // Runs in the order `begin`, `advance`, `finish`: the path is empty until `begin` has planned
    // it, and the other two dereference it unchecked.
    Tween(Ticks length, Plan plan) : length_(length), plan_(std::move(plan)) {}

    // Plans anew at every beginning, so a run that is played again starts from where the node then
    // stands. `emplace` builds the path in place, since a lambda with captures cannot be assigned.
    void begin(const Stage& stage) override { path_.emplace(plan_(stage.node)); }
    // An easing may hand in a time outside the length, so a path must bear shares below 0 and
    // above 1. `Playback` never advances a run of length 0, which keeps it from dividing by zero
    // here.
    void advance(const Stage& /*stage*/, Ticks time) override { (*path_)(static_cast<float>(time / length_)); }
    void finish(const Stage& /*stage*/) override { (*path_)(1.0f); }

private:
    Ticks length_;
    // Must live as long as the path, which may point into what the plan has captured, as in
    // `animate` and `call`.
    Plan plan_;
    std::optional<std::invoke_result_t<Plan&, Node&>> path_;
};

template <class Plan>
Action tween(Ticks length, Plan plan) {
    // The length goes in twice: once for the script, once for the constructor of each `Tween`.
    return makeAction<Tween<Plan>>(length, length, std::move(plan));
}

template <class Value>
Value between(Value from, Value to, float share) {
    // The sum can miss the target in floats: from 1e8 to 1 it would give 0. So a full share
    // returns `to` itself.
    return share == 1 ? to : from + (to - from) * share;
}

/// The straight path of the property that `Set` writes.
template <auto Set, class Value>
auto line(Node& node, Value from, Value to) {
    return [&node, from, to](float share) { (node.*Set)(between(from, to, share)); };
}

auto curve(Node& node, Vec2 control1, Vec2 control2, Vec2 to) {
    return [&node, from = node.position(), control1, control2, to](float t) {
        const float u = 1 - t;
        // A cubic Bézier curve: halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8. At t = 1 all
        // but `to` weigh nothing.
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         to * (t * t * t));
    };
}

Action fade(float seconds, float from, float to) {
    return tween(toTicks(seconds), [=](Node& node) { return line<&Node::setOpacity>(node, from, to); });
}

std::uint8_t mixChannel(float from, float to, float share) {
    // Clamped before the cast, as an easing may overshoot: 306 would otherwise wrap round to 50.
    return static_cast<std::uint8_t>(std::lround(std::clamp(between(from, to, share), 0.0f, 255.0f)));
}

} // namespace

Action moveTo(float seconds, Vec2 target) {
    return tween(toTicks(seconds), [=](Node& node) { return line<&Node::setPosition>(node, node.position(), target); });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(toTicks(seconds),
                 [=](Node& node) { return line<&Node::setPosition>(node, node.position(), node.position() + offset); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return tween(toTicks(seconds), [=](Node& node) { return curve(node, control1, control2, target); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(toTicks(seconds), [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, from = Vec2{node.scaleX(), node.scaleY()}, to](float share) {
            const Vec2 scale = between(from, to, share);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateTo(float seconds, float angle) {
    return tween(toTicks(seconds), [=](Node& node) {
        // Takes the shorter way round, at most 180 degrees. From 350 to 10, `turn` is 20, so the
        // path runs from -10, which looks the same as 350, up to 10.
        const float turn = std::remainder(angle - node.rotation(), 360.0f);
        return line<&Node::setRotation>(node, angle - turn, angle);
    });
}

Action rotateBy(float seconds, float angle) {
    // Not wrapped, so an angle of 720 makes two full turns.
    return tween(toTicks(seconds),
                 [=](Node& node) { return line<&Node::setRotation>(node, node.rotation(), node.rotation() + angle); });
}

Action skewTo(float seconds, float angleX, float angleY) {
    return tween(toTicks(seconds), [=](Node& node) {
        return line<&Node::setSkew>(node, node.skew(), Vec2{angleX, angleY});
    });
}

Action fadeIn(float seconds) {
    // Starts from 0 whatever the node's opacity is, unlike `fadeTo`.
    return fade(seconds, 0, 255);
}

Action fadeOut(float seconds) {
    return fade(seconds, 255, 0);
}

Action fadeTo(float seconds, float opacity) {
    return tween(toTicks(seconds), [=](Node& node) { return line<&Node::setOpacity>(node, node.opacity(), opacity); });
}

Action tintTo(float seconds, Color color) {
    return tween(toTicks(seconds), [to = color](Node& node) {
        return [&node, from = node.color(), to](float share) {
            node.setColor(
                {mixChannel(from.r, to.r, share), mixChannel(from.g, to.g, share), mixChannel(from.b, to.b, share)});
        };
    });
}

Action animate(Animation animation) {
    // Without frames, the clamp below would have an upper bound of -1, under its lower one.
    if (animation.frames.empty()) {
        return delay(0);
    }
    const auto count = static_cast<float>(animation.frames.size());
    const Ticks length = toTicks(count * animation.secondsPerFrame);
    // Shared, so that the runs of this action use one list rather than a copy each.
    auto frames = std::make_shared<const std::vector<SpriteFrame>>(std::move(animation.frames));
    return tween(length, [frames, count](Node& node) {
        return [sprite = dynamic_cast<Sprite*>(&node), list = frames.get(), count](float share) {
            // Keeps rounding from holding a frame one tick too long.
            constexpr float nudge = 1e-3f;
            if (sprite) {
                // With four frames, a share of 0.5 gives 2.001 and shows frame 2; a share of 1
                // gives 4.001, clamped to the last, 3.
                sprite->setFrame((*list)[static_cast<std::size_t>(std::clamp(share * count + nudge, 0.0f, count - 1))]);
            }
        };
    });
}

Action delay(float seconds) {
    return tween(toTicks(seconds), [](Node& /*node*/) { return [](float /*share*/) {}; });
}

// With a length of 0, `Playback` goes straight from `begin` to `finish`, so the callback is called
// once in each playing.
Action call(std::function<void()> callback) {
    return tween(
        0, [callback = std::move(callback)](Node& /*node*/) { return [&callback](float /*share*/) { callback(); }; });
}

} // namespace engine::act
