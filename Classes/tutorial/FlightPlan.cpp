// Writes a demonstration's round of flight as curves and swings round orbits, so that it imitates play without physics
// and looks the same every time.

#include "tutorial/FlightPlan.h"

namespace game {
namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float returnSeconds = 0.8f;

} // namespace

FlightPlan& FlightPlan::curve(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return then(act::bezierTo(seconds, control1, control2, end));
}

FlightPlan& FlightPlan::swing(const Orbit& orbit, int from, int to, float secondsAQuarter) {
    const int quarter = to > from ? 90 : -90;
    for (int turned = 0; turned < (to - from) / quarter; ++turned) {
        const auto thirds = [&](int count) {
            const int angle = from + turned * quarter + count * quarter / 3;
            return orbit(static_cast<float>(angle));
        };
        curve(secondsAQuarter, thirds(1), thirds(2), thirds(3));
    }
    return *this;
}

FlightPlan& FlightPlan::then(Node::Callback effect) {
    return then(act::call(std::move(effect)));
}

FlightPlan& FlightPlan::then(Action action) {
    steps_.push_back(std::move(action));
    return *this;
}

FlightPlan& FlightPlan::blinkOut() {
    return vanish().appear().vanish().appear().vanish();
}

FlightPlan& FlightPlan::vanish() {
    return then(act::fadeOut(fadeSeconds));
}

FlightPlan& FlightPlan::goBack() {
    return then(act::moveTo(returnSeconds, start));
}

FlightPlan& FlightPlan::appear() {
    return then(act::fadeIn(fadeSeconds));
}

} // namespace game
