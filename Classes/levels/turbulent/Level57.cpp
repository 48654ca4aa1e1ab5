// Two beams on the right, and a top asteroid that wanders out of sight.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

// Sets one travelling asteroid at the bottom, a still one above it and a wandering one at the top.
DECLARE_LEVEL(Level57, 57);

Level57::Level57() : Level(57, driftTurbulentRules()) {
    placeGates(h + 2300);
    placeCoins({w / 2, h / 2 - 250}, {w / 2 + 100, h / 2 + 300}, {w / 2 + 200, h + 1460}, {w / 2 - 200, h + 1730});

    const Vec2 low{w / 2 - 200, bottom + 450};
    addAsteroid(
        {.at = low, .force = 1.75f, .turn = -0.25f, .heroSpin = -50, .route = shuttleAlong(low, 165, w - 300, 6)});
    addAsteroid({.at = {w / 2 - 50, h - 180}, .reach = 3, .force = 1.75f});
    Asteroid& top = addAsteroid({.at = {w / 2, h + 1000}, .reach = 3, .force = 1.75f, .turn = -0.25f, .heroSpin = -50});
    // The route needs the asteroid's own width, so it is given only after the asteroid exists.
    // With w = 640 and a width of 300 it runs from x = 490, touching the right edge, to -150, just
    // past the left.
    top.travel(sweep(top.y(), w - top.width() / 2, -top.width() / 2, 14));

    place<Beam>({.at = {w - 150, h / 2 + 190}});
    place<Beam>({.at = {w - 150, h + 1800}, .rotation = -25});
}

} // namespace game
