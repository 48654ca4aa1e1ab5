#pragma once

#include "levels/Families.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

/// The furniture that Turbulent Space 31-50 have in common, beyond `deepTurbulentRules()`.
namespace game::deep {

/// The exit stands a little higher on a tall phone.
void placeGates(Level& level, float exitY);

/// Gives the asteroid the picture that all of them have. Only a level's first three block a teleport.
Asteroid& addAsteroid(Level& level, AsteroidDef def);

/// Stands at `home` for one leg, and from then on shuttles between there and `home + offset`.
Route afterRest(Vec2 home, Vec2 offset, float seconds);

/// A planet that pulls hard, but only close to its surface.
PullingPlanet::Def planet(Vec2 at, float force = 0.4f, float reach = 1.5f);

/// A passage that is over almost at once, and in which the planets let go.
HolePassage::Def passage(Vec2 black, Vec2 white, Push push);

} // namespace game::deep
