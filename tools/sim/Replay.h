#pragma once

#include "Run.h"

#include <nlohmann/json_fwd.hpp>

namespace sim {

/// How a flight ended.
struct Verdict {
    game::RunState state = game::RunState::Playing;
    int score = 0;
    int ticks = 0;
    int energy = 0;
    Vec2 hero;          ///< Where the hero was at the end, on the stage.
    float highestY = 0; ///< The highest that it came.

    bool cleared() const { return state == game::RunState::Cleared; }
};

/// False once the run is decided, or has stayed undecided for a minute after the flight's last gesture.
bool isWorthFollowing(const Run& run, const Flight& flight);
/// Follows the flight for as long as that holds.
Verdict replay(Run& run, const Flight& flight);

nlohmann::ordered_json toJson(const Verdict& verdict);

} // namespace sim
