#pragma once

#include <array>

namespace game {

/// What the player buys in the store and spends in a level; the save counts how many of each are owned.
enum class PowerUp {
    None,
    Magnet,
    Drag,
    DoubleGravity,
    GravityReverser,
    UnlimitedGravity,
    Teleport,
    Shield,
    SunFreeze,
};

inline constexpr std::array allPowerUps{
    PowerUp::Magnet,           PowerUp::Drag,     PowerUp::DoubleGravity, PowerUp::GravityReverser,
    PowerUp::UnlimitedGravity, PowerUp::Teleport, PowerUp::Shield,        PowerUp::SunFreeze};

/// The settings key that holds how many the player owns.
const char* counterKey(PowerUp powerUp);

} // namespace game
