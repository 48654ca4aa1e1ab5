#pragma once

#include "objects/Actor.h"

namespace game {

/// A huge, solid planet, of which mostly just a limb shows. A ring that keeps closing in on it shows its pull.
class GravityPlanet : public Actor {
public:
    static constexpr int usualTag = 1060;

    /// `look` is 1 to 3. Without a world the planet is only shown.
    GravityPlanet(int look, int tag, b2World* world, Vec2 at);
};

} // namespace game
