/*
 * Wraps the level's own calls and the definitions of planets and passages, so that levels pass
 * only what differs between them.
 */
#include "levels/turbulent/DeepTurbulence.h"

namespace game::deep {

void placeGates(Level& level, float exitY) {
    level.placeGates(level.tallPhone ? exitY + 30 : exitY);
}

Asteroid& addAsteroid(Level& level, AsteroidDef def) {
    def.picture = 2;
    // Counted before this asteroid is added: the first three find 0, 1 and 2 wells and block, the
    // fourth finds 3 and does not. Whatever the caller set is overwritten.
    def.blocksTeleport = level.gravity.wells().size() < 3;
    return level.addAsteroid(std::move(def));
}

Route afterRest(Vec2 home, Vec2 offset, float seconds) {
    // The first leg ends where the object already stands, which makes it a rest. With 2 seconds a
    // leg, it leaves home after 2 and reaches the offset at 4.
    return {{home, seconds}, {home + offset, seconds}};
}

PullingPlanet::Def planet(Vec2 at, float force, float reach) {
    return {.at = at, .reach = reach, .force = force};
}

HolePassage::Def passage(Vec2 black, Vec2 white, Push push) {
    return {.black = black, .white = white, .push = push, .delay = 0.1f, .pausesPlanets = true};
}

} // namespace game::deep
