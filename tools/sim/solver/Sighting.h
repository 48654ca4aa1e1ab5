#pragma once

#include "Run.h"
#include "solver/Course.h"
#include "solver/SwitchLog.h"

#include <cstdint>

namespace sim {

/// A moment of a run, boiled down to what the search compares. Moments of one cell count as the same situation;
/// a region is all the cells of one part of the level.
struct Sighting {
    std::uint64_t region = 0;
    std::uint64_t cell = 0;
    int tick = 0;
    int cost = 0; ///< Of getting here, in ticks; used energy and an empty purse are charged as well.
    float progress = 0;

    static Sighting of(const Run& run, const Course& course, const SwitchLog& switches);
};

} // namespace sim
