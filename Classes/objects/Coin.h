#pragma once

#include "Game.h"

namespace game {

/// A spinning coin. It has no body; the hero catches it by covering its centre.
class Coin : public Sprite {
public:
    enum class Kind { Gold, Red };

    Coin(Kind kind, Vec2 at);

    static Animation starsAnimation(Kind kind);

    const Kind kind;
    int value;
};

} // namespace game
