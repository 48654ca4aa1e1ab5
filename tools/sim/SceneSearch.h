#pragma once

#include "Game.h"

namespace sim {

/// Where the middle of a node is drawn, in scene points.
inline engine::Vec2 middleOf(const engine::Node& node) {
    return node.toScene()(node.size().centre());
}

template <class T>
void collect(engine::Node& node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(&node))
        found.push_back(match);
    for (const auto& child : node.children())
        collect(*child, found);
}

/// Every node of a type at or below `root`.
template <class T>
std::vector<T*> findAll(engine::Node& root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

} // namespace sim
