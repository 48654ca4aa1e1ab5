#pragma once

#include "Game.h"

namespace game {

/// A game-over panel that leads to the star map, to the store, or into the level again.
/// No screen opens it: levels show their own, in `HudLayer`.
class GameoverLayer : public Layer {
public:
    enum class Theme { Blue, Red };

    /// `level` is the global number of the level to replay.
    GameoverLayer(Theme theme, int level);

private:
    void replay();

    int currentLevel;
};

} // namespace game
