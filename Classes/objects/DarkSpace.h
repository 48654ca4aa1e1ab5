#pragma once

#include "Game.h"

namespace game {

/// The darkness that closes over some levels of The Void. It starts clear.
class DarkSpace : public Sprite {
public:
    DarkSpace() : Sprite("darkspace.png") { ClearSpace(); }

    /// One tick of darkening: from clear to black takes about 21 seconds.
    void Darker() { setOpacity(std::min(opacity() + darkeningPerTick, 255.0f)); }
    /// What one light pushes back.
    void clearclouds() { setOpacity(std::max(opacity() - lightStrength, 0.0f)); }
    void ClearSpace() { setOpacity(0); }

private:
    static constexpr float darkeningPerTick = 0.2f;
    static constexpr float lightStrength = 95;
};

} // namespace game
