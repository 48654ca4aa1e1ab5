#pragma once

namespace game {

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

inline constexpr PowerUp allPowerUps[] = {
    PowerUp::Magnet,           PowerUp::Drag,     PowerUp::DoubleGravity, PowerUp::GravityReverser,
    PowerUp::UnlimitedGravity, PowerUp::Teleport, PowerUp::Shield,        PowerUp::SunFreeze};

/// The settings key that holds how many the player owns.
const char* counterKey(PowerUp powerUp);

} // namespace game
