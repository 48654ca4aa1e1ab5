// Eight traps, from the first screen nearly to the exit.

#include "levels/Families.h"
#include "play/mechanics/DriftingTraps.h"

namespace game {

// Spreads twelve asteroids and eight trap heights over a long climb, with the exit at h + 6970.
// The asteroids are not listed strictly from bottom to top, so the list order says nothing about
// the route.
DECLARE_LEVEL(Level10, 10);

Level10::Level10() : Level(10, voidRules()) {
    rules.hero.bareBodiesFixSpin = false;
    rules.drain = 20;

    placeGates(h + 6970);
    placeCoins({w / 2 - 100, h - 300}, {w / 2 - 100, h + 6270}, {w - 200, h + 5440}, {w / 2 + 100, h + 1270});

    addAsteroid({.at = {w / 2, bottom + 380}});
    addAsteroid({.at = {left + 200, h - 100}});
    addAsteroid({.at = {w / 2, h + 700}});
    addAsteroid({.at = {w / 2, h + 2200}});
    // With the next one it forms a pair at one height, 500 below the asteroid listed before them.
    addAsteroid({.at = {w - 100, h + 1700}});
    addAsteroid({.at = {left + 200, h + 1700}});
    addAsteroid({.at = {left + 200, h + 2700}});
    addAsteroid({.at = {w / 2 - 200, h + 3700}});
    addAsteroid({.at = {w / 2, h + 4700}});
    addAsteroid({.at = {w / 2, h + 5500}});
    addAsteroid({.at = {w - 200, h + 6400}});
    addAsteroid({.at = {left + 200, h + 6400}});

    place<DriftingTraps>({.heights = {h / 2, h + 100, h + 700, h + 1500, h + 2500, h + 3200, h + 4200, h + 5200}});
}

} // namespace game
