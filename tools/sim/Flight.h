#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace sim {

/// One thing that the player does, after `tick` ticks of the flight.
struct Gesture {
    enum class Kind { Tap, Press, Move, Release, Tilt };

    int tick = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 at; ///< On the screen, in scene points. A tilt has only an x, from -1 to 1.

    bool operator==(const Gesture&) const = default;
};

/// All that a player does in one run of a level, in order. Tick 0 is the level's first without a tutorial over it.
///
/// As text it has one gesture a line, and `#` starts a comment:
///
///     13 tap 240 380
///     90 press 480 700    # likewise move and release
///     95 tilt -0.5
using Flight = std::vector<Gesture>;

// These throw `std::runtime_error`, with one line that says what is wrong.
Flight parseFlight(std::istream& text);
Flight loadFlight(const std::filesystem::path& file);
void saveFlight(const Flight& flight, const std::filesystem::path& file);

} // namespace sim
