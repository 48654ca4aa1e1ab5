// Wide gaps between the asteroids, and three traps that rise into them.

#include "levels/Families.h"
#include "play/mechanics/DriftingTraps.h"

namespace game {

// Spaces its upper asteroids by fractions of h, while the gates stay a fixed 6000 above h, so a
// change of h alters the last gap.
DECLARE_LEVEL(Level7, 7);

Level7::Level7() : Level(7, voidRules()) {
    placeGates(h + 6000);
    placeCoins({w / 2 + 90, h}, {w / 2 + 50, h + 4700}, {w / 2, h + 2550}, {w / 2 + 170, h + 950});

    addAsteroid({.at = {w / 2 - 15, bottom + 380}});
    addAsteroid({.at = {w - 220, h + 250}});
    addAsteroid({.at = {w / 2, h - 300}});
    addAsteroid({.at = {w / 2 + 75, 2 * h}});
    addAsteroid({.at = {w / 2 + 150, 2 * h + h / 2}});
    addAsteroid({.at = {left + 200, 3 * h}});
    addAsteroid({.at = {w / 2, 3 * h + h / 2}});
    addAsteroid({.at = {w / 2, 4 * h + 200}});

    // With h at 1600 the upper two traps start at 3000 and 3800, each 200 below an asteroid.
    place<DriftingTraps>({.heights = {h / 2, 2 * h - 200, 2 * h + 600}});
}

} // namespace game
