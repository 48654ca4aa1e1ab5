#pragma once

/// Node tags that mean the same in every level. Asteroids count up from 1.
namespace game::tags {

inline constexpr int hero = 111;
inline constexpr int shield = 4432;
inline constexpr int entranceGate = 234;
inline constexpr int exitGate = 9999;

} // namespace game::tags
