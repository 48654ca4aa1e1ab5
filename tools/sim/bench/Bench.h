#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct BenchDef {
    std::vector<std::string> levels{"all"};
    std::filesystem::path flights = "tests/flights";
    bool listsLevels = false; ///< Whether each level and screen gets a line of its own.
};

/// Measures the levels that have a flight, and every screen, and prints the figures.
void bench(const BenchDef& def);

} // namespace sim
