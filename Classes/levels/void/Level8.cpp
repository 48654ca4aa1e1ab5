// Up the left side and then the right, through six traps.

#include "levels/Families.h"
#include "play/mechanics/DriftingTraps.h"

namespace game {

// Climbs the left side in steps of 1000, crosses over at h + 3700, where two asteroids share a
// height, and goes on up the right.
DECLARE_LEVEL(Level8, 8);

Level8::Level8() : Level(8, voidRules()) {
    rules.hero.bareBodiesFixSpin = false;
    rules.drain = 20;

    placeGates(h + 6970);
    placeCoins({w / 2 + 130, h + 5800}, {w / 2 + 100, h + 1270}, {w - 200, h + 4520}, {w / 2 + 150, h + 250});

    addAsteroid({.at = {left + 200, bottom + 380}});
    addAsteroid({.at = {w / 2, h / 2 + 500}});
    addAsteroid({.at = {w - 200, h + 700}});
    addAsteroid({.at = {left + 200, h + 1700}});
    addAsteroid({.at = {left + 200, h + 2700}});
    addAsteroid({.at = {left + 200, h + 3700}});
    addAsteroid({.at = {w / 2 + 200, h + 3700}});
    addAsteroid({.at = {w - 200, h + 4700}});
    addAsteroid({.at = {w - 200, h + 5700}});
    addAsteroid({.at = {w / 2, h + 6500}});

    // With h at 1600 the highest trap is at 4400, 100 above the asteroid at h + 2700, so the traps
    // start below the crossing.
    place<DriftingTraps>({.heights = {h / 2, h, 2 * h - 200, 2 * h + 200, 2 * h + 700, 2 * h + 1200}});
}

} // namespace game
