#pragma once

#include "Game.h"

namespace game {

/// Particles that play once at a point of `parent` and then go away.
inline ParticleSystem& addBurst(Node& parent, std::string_view definition, Vec2 at, int z = 0) {
    ParticleSystem& burst = parent.add<ParticleSystem>(definition).removeWhenDone();
    burst.setPosition(at).setZ(z);
    return burst;
}

} // namespace game
