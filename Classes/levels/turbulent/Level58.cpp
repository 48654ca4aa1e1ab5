// Four travelling asteroids hand the hero on between two beams.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

// Passes the hero from one moving asteroid to the next: the first goes sideways, the next two up
// and down on opposite sides, and the last on a slant.
DECLARE_LEVEL(Level58, 58);

Level58::Level58() : Level(58, driftTurbulentRules()) {
    rules.hero.teleportStops = false;
    rules.hero.circlesBlockTeleport = false;

    placeGates(h + 2300);
    placeCoins({w / 2, h / 2 - 270}, {w / 2 + 100, h / 2 + 300}, {w / 2 + 200, h + 1460}, {w / 2 - 200, h + 1730});

    const Vec2 low{w / 2 - 300, bottom + 500};
    addAsteroid({.at = low, .force = 1.75f, .route = shuttleAlong(low, 140, w - 400, 6)});
    // This asteroid's route ends at h and the next one's lowest point is h + 200, so the two never
    // share a height.
    addAsteroid({.at = {w - 200, h / 2},
                 .reach = 3,
                 .force = 1.75f,
                 .turn = -0.25f,
                 .heroSpin = -50,
                 .route = shuttle({w - 200, h}, {w - 200, h / 2 - 100}, 10)});
    addAsteroid({.at = {left + 170, h + 1000},
                 .reach = 3,
                 .force = 1.75f,
                 .turn = -0.25f,
                 .heroSpin = -50,
                 .route = shuttle({left + 170, h + 1500}, {left + 170, h + 200}, 14)});
    // The start is not on the route: it lies 100 to the right of the route's right end, at a
    // height between its two ends.
    addAsteroid({.at = {w / 2 + 300, h + 1550},
                 .reach = 3,
                 .force = 1.75f,
                 .route = shuttle({100, h + 2050}, {w / 2 + 200, h + 1350}, 6)});

    place<Beam>({.at = {w / 2 - 200, h / 2 + 250}, .rotation = 45});
    place<Beam>({.at = {w - 250, h + 800}});
}

} // namespace game
