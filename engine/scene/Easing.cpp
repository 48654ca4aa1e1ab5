// The curves that make a tween start slowly, overshoot or bounce, each pinned so that an action still ends exactly
// where it was sent.

#include "engine/scene/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

/// For curves that only come near their ends.
template <class Curve>
Easing pinned(Curve curve) {
    return [curve](float t) { return t == 0 || t == 1 ? t : curve(t); };
}

/// A fall and three ever lower bounces: four arcs of one parabola.
float bounceOut(float t) {
    constexpr float span = 2.75f;
    const float x = t * span;
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (x < 1) {
        return arc(0, 1);
    }
    if (x < 2) {
        return arc(1.5f, 1.0f / 4);
    }
    return x < 2.5f ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}

} // namespace

Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) {
    return in(1 / rate);
}

Easing inOut(float rate) {
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

Easing exponentialIn() {
    return pinned([](float t) { return std::exp2(10 * (t - 1)); });
}

Easing exponentialOut() {
    return pinned([](float t) { return 1 - std::exp2(-10 * t); });
}

Easing elasticIn(float period) {
    return pinned([period](float t) {
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / period);
    });
}

Easing bounceIn() {
    return pinned([](float t) { return 1 - bounceOut(1 - t); });
}

} // namespace engine::ease
