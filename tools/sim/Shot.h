#pragma once

#include "Flight.h"
#include "Sandbox.h"

#include <nlohmann/json.hpp>

namespace sim {

/// A touch that begins and ends once `tick` ticks have run.
struct TimedTap {
    int tick = 0;
    engine::Vec2 at; ///< In scene points.

    /// Reads "TICK:X,Y".
    static TimedTap parse(const std::string& text);
};

/// A turn of the mouse wheel once `tick` ticks have run; positive asks for what lies further up.
struct TimedWheel {
    int tick = 0;
    float points = 0;

    /// Reads "TICK:POINTS".
    static TimedWheel parse(const std::string& text);
};

struct ShotDef {
    std::string scene;       ///< As `Sandbox::open` takes it.
    std::optional<int> tick; ///< By default the first or, with a flight, the one that decides the run.
    std::vector<TimedTap> taps;
    std::vector<TimedWheel> wheels;
    std::optional<Flight> flight; ///< Followed in a level; ticks are then counted as the flight counts them.
    bool bodies = false;          ///< Outlines the Box2D shapes, and traces the flight.
    bool whole = false;           ///< The level from entrance to exit.
    float scale = 2.0f / 3;       ///< Picture pixels for each pixel of the frame.
    std::filesystem::path output;
};

/// Runs a scene up to a tick and saves what the window would show. Reports the draw calls and the faulty assets.
nlohmann::json shoot(Sandbox& sandbox, const ShotDef& def);

} // namespace sim
