#pragma once

#include "Flight.h"

namespace sim {

/// What a level costs along a flight. Times are in seconds.
struct LevelCost {
    int level = 0;
    double tick = 0;           ///< The mean, without drawing.
    double worldStep = 0;      ///< Box2D's part of that.
    double frame = 0;          ///< A tick and its draw lists, with the pictures loaded: the 99th percentile.
    double coldFirstFrame = 0; ///< From opening the level to the end of its first frame, with nothing loaded.
    double coldWorstFrame = 0; ///< The longest frame after that one, as further pictures come into sight.
    double warmFirstFrame = 0; ///< The first frame when the level is played again.
    double drawCalls = 0;      ///< The most in a frame, from the first to the end panel.
    double fill = 0; ///< Windows filled a frame: the mean over the frames of the flight drawn in its first 20 s.

    /// Flies the level several times, in sandboxes of its own.
    static LevelCost measure(int level, const Flight& flight);
};

} // namespace sim
