#pragma once

#include "Sandbox.h"
#include "solver/Solve.h"

namespace sim {

/// How a player with a noisy hand but perfect foresight fares with a level's stored flight. Each touch lands up to
/// `jitter` ticks early or late; whenever the rest of the plan then no longer wins, the player searches afresh from
/// where the hero is. It measures; nothing in it is a test.
struct FairDef {
    std::vector<std::string> levels; ///< Global numbers, ranges such as "2-20", or "all".
    SandboxDef sandbox;
    std::filesystem::path folder; ///< Of flights, <Class>.txt.
    int jitter = 3;               ///< In ticks, either way.
    int runs = 10;
    int firstRun = 0; ///< Runs are numbered, each with its own throws, so that more runs extend a measurement.
    std::int64_t replanTicks = ticksSearchedASecond; ///< The most that one new plan may be searched for.
    std::uint64_t seed = 1;
    int jobs = 1;
};

/// Prints a line of JSON for each level. Returns whether every level had a flight to start from.
bool fair(const FairDef& def);

} // namespace sim
