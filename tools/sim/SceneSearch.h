#pragma once

#include "Game.h"

namespace sim {

/// Every node of a type at or below `root`.
template <class T>
std::vector<T*> findAll(engine::Node& root) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(&root))
        found.push_back(match);
    for (const auto& child : root.children())
        std::ranges::copy(findAll<T>(*child), std::back_inserter(found));
    return found;
}

} // namespace sim
