#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <iterator>

namespace sim {

/// The tools' random numbers, apart from the game's. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    float unit() { return static_cast<float>(next() >> 40) / (1 << 24); }
    bool chance(float probability) { return unit() < probability; }
    float between(float low, float high) { return low + (high - low) * unit(); }
    int below(int limit) { return static_cast<int>(next() % limit); }
    /// Between two positive numbers, with every doubling equally likely.
    int spread(float low, float high) { return static_cast<int>(low * std::pow(high / low, unit())); }
    engine::Vec2 within(const engine::Rect& area) {
        return {between(area.left(), area.right()), between(area.bottom(), area.top())};
    }
    auto& oneOf(auto& items) { return items[below(static_cast<int>(std::size(items)))]; }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
};

} // namespace sim
