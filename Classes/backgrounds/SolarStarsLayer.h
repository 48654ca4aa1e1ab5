#pragma once

#include "Game.h"

namespace game {

/// The twinkling stars of the Solar System's sky.
class SolarStarsLayer : public Node {
public:
    SolarStarsLayer() { add<ParticleSystem>("backgroundstars.plist"); }
};

} // namespace game
