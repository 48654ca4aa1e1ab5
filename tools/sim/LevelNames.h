#pragma once

#include <string>
#include <vector>

namespace sim {

/// The levels that a command line names: global numbers, ranges such as "2-20", or "all".
/// A name that covers no level throws `std::runtime_error`.
std::vector<int> levelsNamed(const std::vector<std::string>& names);

} // namespace sim
