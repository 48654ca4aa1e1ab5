// Five asteroids, with the first hand-overs from side to side.

#include "levels/Families.h"

namespace game {

// Adjusts a few rules, then places the gates, four coins and five asteroids that lead from side to
// side up to h + 900.
DECLARE_LEVEL(Level2, 2);

Level2::Level2() : Level(2, voidRules()) {
    rules.backdrop = Backdrop::VoidGalaxy;
    // Keep this above placeGates, so that the entrance height is settled before the gates go in.
    if (tallPhone)
        rules.gates.entranceY = bottom + 37;
    rules.opening.tapSkipsPan = false;
    rules.coinsSparkle = false;

    placeGates(h + 1500);
    placeCoins({left + 70, h / 2 - 180}, {80, h + 550}, {w / 2, h + 130}, {w - 90, h + 750});

    addAsteroid({.at = {240, bottom + 380}});
    addAsteroid({.at = {w - 220, h / 2 - 150}});
    addAsteroid({.at = {w / 2, h / 2 + 600}});
    addAsteroid({.at = {200, h + 700}});
    addAsteroid({.at = {w - 230, h + 900}});
}

} // namespace game
