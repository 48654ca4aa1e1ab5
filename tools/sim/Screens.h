#pragma once

#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace sim {

/// A scene other than a level that the tool can open by its class name; further pages add a suffix.
struct Screen {
    std::string_view name;
    std::function<std::unique_ptr<engine::Node>()> make;
};

const std::vector<Screen>& screens();

} // namespace sim
