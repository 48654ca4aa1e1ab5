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

/// The settings key that holds how many the player owns.
const char* counterKey(PowerUp powerUp);

} // namespace game
