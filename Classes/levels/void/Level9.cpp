// A shaft lined with pairs of asteroids, which five traps cross.

#include "levels/Families.h"
#include "play/mechanics/DriftingTraps.h"

namespace game {

// Stands asteroids in pairs 250 to either side of w / 2, with single ones in the middle higher up,
// so the hero can climb either side of the shaft.
DECLARE_LEVEL(Level9, 9);

Level9::Level9() : Level(9, voidRules()) {
    rules.drain = 20;

    placeGates(h + 6000);
    placeCoins({w / 2 + 90, h + 3400}, {w / 2 + 100, h + 5370}, {w / 2, h + 4440}, {w / 2 - 90, h + 370});

    addAsteroid({.at = {w / 2 - 250, bottom + 380}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 250, bottom + 350}});
    addAsteroid({.at = {w / 2 - 250, h - 200}});
    addAsteroid({.at = {w / 2 + 250, h - 200}});
    addAsteroid({.at = {w / 2 - 250, h + 3 * h / 4}});
    addAsteroid({.at = {w / 2 + 250, h + 3 * h / 4}});
    addAsteroid({.at = {w / 2, 2 * h + h / 2}});
    addAsteroid({.at = {w / 2 - 250, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2 + 250, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2, 3 * h + h / 2 + 500}});
    addAsteroid({.at = {w / 2, 4 * h + 500}});

    // With h at 1600 these are 800, 1700, 2300, 3100 and 4100; the second and third fall between
    // the pairs at 1400 and 2800.
    place<DriftingTraps>({.heights = {h / 2, h + 100, h + 700, h + 1500, h + 2500}});
}

} // namespace game
