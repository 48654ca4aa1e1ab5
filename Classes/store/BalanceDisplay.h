#pragma once

#include "Game.h"
#include "engine/scene/Label.h"

namespace game {

/// The player's coins, in the store's upper right corner.
class BalanceDisplay : public Sprite {
public:
    BalanceDisplay();

    /// Ticks down to the stored balance, from which `spent` has just been taken. Replaces a count-down in progress.
    void countDown(int spent);

private:
    void show(int coins);

    Label& label_;
};

} // namespace game
