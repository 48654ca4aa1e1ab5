// Three travelling asteroids, two of them strong, beside a planet.

#include "levels/Families.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Repeats the gates, coins, starting points and routes of level 56, but makes it harder to steer
// with a planet on the left and twice the force on the upper two asteroids.
DECLARE_LEVEL(Level60, 60);

Level60::Level60() : Level(60, driftTurbulentRules()) {
    rules.drain = 20;

    placeGates(h + 2500);
    placeCoins({w / 2, h / 2 - 270}, {w / 2 + 100, h / 2 + 300}, {w / 2 + 200, h + 1460}, {w / 2 - 200, h + 1730});

    const Vec2 low{w / 2 - 200, bottom + 450};
    const Vec2 middle{w / 2, h / 2 + 200};
    const Vec2 lift{w / 2 + 300, h + 500};
    addAsteroid({.at = low, .force = 1.75f, .route = shuttleAlong(low, 165, w - 300, 6)});
    // Force is 3.5 here against 1.75 for the low asteroid, while reach, turn and spin are as in
    // level 56.
    addAsteroid({.at = middle,
                 .reach = 3,
                 .force = 3.5f,
                 .turn = -0.25f,
                 .heroSpin = -50,
                 .route = shuttleAlong(middle, 75, w - 300, 10)});
    addAsteroid({.at = lift, .reach = 3, .force = 3.5f, .turn = -0.25f, .route = shuttleAlong(lift, 100, w / 2, 14)});

    place<PullingPlanet>({.at = {left - 550, h + 300}, .reach = 1.5f, .force = 0.1225f, .turn = 0});
}

} // namespace game
