#pragma once

#include "Sandbox.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace sim {

/// What stands where in the level of that global number, read from it as built, before its first tick.
/// Needs a sandbox. Throws `std::runtime_error` if there is no such level.
nlohmann::ordered_json describe(int number);

/// The whole scene tree of the level of that global number, before its first tick, in the form of `describeTree`.
/// Needs a sandbox. Throws `std::runtime_error` if there is no such level.
nlohmann::ordered_json describeLevelTree(int number);

/// Every node below `root`, as a tree: its class, what it shows (`picture`, the picture or frame file; of a button,
/// also its `selected` and `disabled` pictures; `particles`, the definition; or `text`, with its `fontSize` and
/// unscaled `size`), `at` (its position in its parent), `scale`, `z` and `opacity`, and of every sliding or scrolling
/// layer its `content` [w, h] and `view` [x, y, w, h] in its parent.
nlohmann::ordered_json describeTree(const engine::Node& root);

/// One of the `screens()`, by its name, once it has built itself: screens that show a loading picture first build
/// behind it over their first ticks. Throws `std::runtime_error` if there is no such screen.
nlohmann::ordered_json describeScreen(Sandbox& sandbox, std::string_view name);

} // namespace sim
