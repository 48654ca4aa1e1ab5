// Four exploding planets line the way up.

#include "levels/Families.h"
#include "play/mechanics/Mine.h"

namespace game {

// Staggers mines to the right and left of the centre line, from h / 2 up to just under the exit,
// with three asteroids to climb by.
DECLARE_LEVEL(Level71, 71);

Level71::Level71() : Level(71, solarRules()) {
    rules.opening.tutorial = 6;
    rules.gates.sliceZ = -2;

    placeGates(h + 1500);
    placeCoins({left + 70, h / 2 - 180}, {w / 2, h + 550}, {w / 2 - 400, h + 630}, {w - 30, h + 150});

    addAsteroid({.at = {240, bottom + 430}});
    addAsteroid({.at = {w - 220, h - 150}, .reach = 3});
    addAsteroid({.at = {w / 2 - 150, h + 650}, .reach = 3});

    place<Mine>({.at = {w - 200, h / 2}});
    place<Mine>({.at = {w / 2 - 150, h / 2 + 250}});
    place<Mine>({.at = {w / 2 - 130, h + 150}});
    // Measured down from the exit, so the mine keeps its distance when the height given to
    // placeGates changes. That is why placeGates has to run first.
    place<Mine>({.at = {w / 2 + 150, exitY() - 300}});
}

} // namespace game
