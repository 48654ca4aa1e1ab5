#pragma once

#include "solver/Search.h"

#include <functional>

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

/// Does the work for each level in a process of its own, so that one that crashes does not stop the rest, with up to
/// `jobs` at once. Returns whether the work succeeded for all.
bool eachApart(const std::vector<int>& levels, int jobs, const std::function<bool(int)>& work);

} // namespace sim
