#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// Frames are judged by what all but this share of them took: a scene's rare heavy frame (a burst of smoke, a picture
/// decoded) neither makes every later one softer nor holds every later one back.
constexpr double rareFrames = 0.1;

/// The share that all but `allowed` of `shares` stay within; the largest where `allowed` is 0. There is at least one.
inline double withinAllBut(std::vector<double> shares, double allowed) {
    const auto at = shares.end() - 1 - static_cast<std::ptrdiff_t>(static_cast<double>(shares.size()) * allowed);
    std::ranges::nth_element(shares, at);
    return *at;
}

} // namespace engine
