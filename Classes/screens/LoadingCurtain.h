#pragma once

#include "Game.h"

namespace game {

/// The still loading picture with its caption. It covers the screen that it is added to.
class LoadingCurtain : public Sprite {
public:
    LoadingCurtain();
};

} // namespace game
