#pragma once

#include "Game.h"
#include "engine/scene/ProgressTimer.h"

namespace game {

/// The exit gate's health, as an upright bar above the energy dial. It starts full.
class GateHealthbar : public Sprite {
public:
    GateHealthbar();

    /// 0 to 100.
    void SetProgress(float health) { bar_.setPercentage(health); }

private:
    ProgressTimer& bar_;
};

} // namespace game
