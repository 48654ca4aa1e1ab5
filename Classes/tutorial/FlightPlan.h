#pragma once

#include "Game.h"

namespace game {

inline Vec2 mid(Vec2 a, Vec2 b) {
    return (a + b) / 2;
}

/// The circle on which a demonstration swings round a planet. Angles are degrees, anticlockwise from the x axis.
struct Orbit {
    static constexpr float radius = 200;

    Vec2 centre;

    Vec2 operator()(float angle) const { return centre + unitAt(angle) * radius; }
};

/// One round of a demonstration's flight, written step by step. It imitates play with fixed curves, so it needs no
/// physics and looks the same every time. Times are seconds.
class FlightPlan {
public:
    /// Every try begins at `start`.
    explicit FlightPlan(Vec2 start) : start(start) {}

    const Vec2 start;

    FlightPlan& curve(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
    /// Quarter turns from one angle to another; clockwise if the angle falls.
    FlightPlan& swing(const Orbit& orbit, int from, int to, float secondsAQuarter = 1);
    FlightPlan& then(Node::Callback effect);
    FlightPlan& then(Action action);

    /// The hero flickers and is gone: the try has failed.
    FlightPlan& blinkOut();
    FlightPlan& vanish();
    /// Takes the unseen hero to its start.
    FlightPlan& goBack();
    FlightPlan& appear();

    Action round() const { return act::sequence(steps_); }

private:
    std::vector<Action> steps_;
};

} // namespace game
