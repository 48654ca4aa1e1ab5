// A slanting wall guides the hero to the black hole; beyond it, a lift leads to the exit.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

DECLARE_LEVEL(Level59, 59);

Level59::Level59() : Level(59, driftTurbulentRules()) {
    placeGates(h + 2500);
    placeCoins({w / 2, h / 2 - 270}, {w / 2 + 100, h / 2 + 300}, {w / 2 + 200, h + 1460}, {w / 2 - 200, h + 1730});

    const Vec2 lift{w / 2 + 300, h + 500};
    addAsteroid(
        {.at = {w / 2 - 200, bottom + 450}, .force = 1.75f, .route = shuttle({200, h / 2 + 150}, {w - 200, 200}, 6)});
    addAsteroid({.at = lift, .reach = 3, .force = 1.75f, .turn = -0.25f, .route = shuttleAlong(lift, 100, w / 2, 14)});
    // Their bodies turn, but not their pictures.
    for (const Gravity::Well& well : gravity.wells())
        well.asteroid->coupling.angle = Coupling::Angle::Apart;

    // The stream sets off from the left edge, a little below the wall's end.
    place<FixedBarrier>({.centre = {w / 2, h / 2 + 530},
                         .halfLength = w / 2,
                         .angle = 15,
                         .stream = FixedBarrier::Stream{.from = {0, h / 2 + 400}, .rotation = -15}});
    place<HolePassage>(
        {.black = {w - 200, h / 2 + 360}, .white = {left + 200, h}, .push = {{1, 2}, 1}, .exitSounds = false});
}

} // namespace game
