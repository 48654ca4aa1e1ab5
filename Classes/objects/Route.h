#pragma once

#include "Game.h"

namespace game {

/// One straight stretch of a route.
struct Leg {
    Vec2 to;
    float seconds = 3;
    float easeIn = 1; ///< The rate of an ease-in; 1 is steady.
    float wait = 0;   ///< Seconds of standing still afterwards.
};

/// Legs that are flown in turn, for ever. Each starts where the last one ended.
using Route = std::vector<Leg>;

Action follow(const Route& route);

/// Out to `far` and back to `home`, in `seconds` each way.
Route shuttle(Vec2 home, Vec2 far, float seconds = 3, float easeIn = 1);
/// Stands at `home` for one leg, and from then on shuttles between there and `home + offset`.
Route shuttleAfterRest(Vec2 home, Vec2 offset, float seconds);
/// To and fro at the height `y`, first to `firstX`, in `seconds` each way.
Route sweep(float y, float firstX, float secondX, float seconds);

/// The point at `x` on the line through `through` that rises at `angle` degrees.
Vec2 alongTrack(Vec2 through, float angle, float x);
/// Out along such a line from `home` as far as `x`, and back, in `seconds` each way.
Route shuttleAlong(Vec2 home, float angle, float x, float seconds);

} // namespace game
