#pragma once

#include "solver/Search.h"

namespace sim {

struct SolveDef {
    std::vector<std::string> levels; ///< Global numbers, ranges such as "2-20", or "all".
    SearchDef search;                ///< For each of them.
    std::filesystem::path output;    ///< Takes the best flight, winning or not. For one level only.
    std::filesystem::path folder;    ///< Of winning flights, <Class>.txt. Those that still win are kept.
    int jobs = 1;
};

/// Solves the levels and prints a line of JSON for each. Returns whether all were cleared.
bool solve(const SolveDef& def);

} // namespace sim
