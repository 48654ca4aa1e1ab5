// Three travelling asteroids; the last is a lift to the exit.

#include "levels/Families.h"

namespace game {

// Carries the hero on three moving asteroids, with neither beams nor planets in the way. The last
// one travels at h + 500, which leaves a gap of 2000 to the height given for the gates.
DECLARE_LEVEL(Level56, 56);

Level56::Level56() : Level(56, driftTurbulentRules()) {
    placeGates(h + 2500);
    placeCoins({w / 2, h / 2 - 270}, {w / 2 + 100, h / 2 + 300}, {w / 2 + 200, h + 1460}, {w / 2 - 200, h + 1730});

    // Each point is used twice, as the asteroid's start and for its route, so that the two cannot
    // drift apart.
    const Vec2 low{w / 2 - 200, bottom + 450};
    const Vec2 middle{w / 2, h / 2 + 200};
    const Vec2 lift{w / 2 + 300, h + 500};
    addAsteroid({.at = low, .force = 1.75f, .route = shuttleAlong(low, 165, w - 300, 6)});
    addAsteroid({.at = middle,
                 .reach = 3,
                 .force = 1.75f,
                 .turn = -0.25f,
                 .heroSpin = -50,
                 .route = shuttleAlong(middle, 75, w - 300, 10)});
    addAsteroid({.at = lift, .reach = 3, .force = 1.75f, .route = shuttleAlong(lift, 100, w / 2, 14)});
}

} // namespace game
