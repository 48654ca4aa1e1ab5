#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sim {

/// What stands where in the level of that global number, read from it as built, before its first tick.
/// Needs a sandbox. Throws `std::runtime_error` if there is no such level.
nlohmann::ordered_json describe(int number);

} // namespace sim
