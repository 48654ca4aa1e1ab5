// Walls cut the dark into five bands, which the holes join in the order 1, 3, 4, 2, 5.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Stacks four walls and joins the bands between them with four one-way holes. The lower four bands
// hold two asteroids and one black hole apiece; the top band has only a white hole, a coin, the
// beam and the exit. Moving a wall or a hole can change which band it belongs to and so break the
// chain.
DECLARE_LEVEL(Level143, 143);

Level143::Level143() : Level(143, darkVoidRules()) {
    rules.gates.heroZ = 7;

    placeGates(h + 4500);
    placeCoins({w / 2 - 90, h + 1250}, {w / 2 + 90, h + 650}, {w / 2 + 90, h - 400}, {w / 2, h + 4000});

    addAsteroid({.at = {w / 2 - 250, bottom + 450}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 250, bottom + 850}});
    addAsteroid({.at = {w / 2 - 250, h + 250}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 650}});
    addAsteroid({.at = {w / 2 - 250, h + 1250}});
    addAsteroid({.at = {w / 2 + 250, h + 1650}});
    addAsteroid({.at = {w / 2 - 250, h + 2250}});
    addAsteroid({.at = {w / 2 + 250, h + 2650}});

    // The walls run from -50 to w + 50, so no gap is left at either side.
    for (const float y : {h - 50, h + 950, h + 1950, h + 3000})
        place<FixedBarrier>(FixedBarrier::flat({w / 2, y}, (w + 100) / 2, w));

    // The first three pushes are level and point at the asteroid across from the white hole: here
    // from w / 2 - 250 to the one at w / 2 + 250, both at h + 1650.
    place<HolePassage>(
        {.black = {w / 2 - 250, bottom + 850}, .white = {w / 2 - 250, h + 1650}, .push = {{3, 0}}, .blackZ = 1});
    place<HolePassage>(
        {.black = {w / 2 + 250, h + 1250}, .white = {w / 2 - 250, h + 2650}, .push = {{3, 0}}, .blackZ = 1});
    place<HolePassage>(
        {.black = {w / 2 + 250, h + 2250}, .white = {w / 2 + 250, h + 250}, .push = {{-3, 0}}, .blackZ = 1});
    // No asteroid waits above the top wall, so this push goes straight up towards the exit.
    place<HolePassage>({.black = {w / 2 - 250, h + 650}, .white = {w / 2, h + 3550}, .push = {{0, 4}}, .blackZ = 1});

    place<Beam>(Beam::sweeping({w / 2 - 300, exitY() - 500}));
    place<Darkness>({.lights = {{w - 370, h + 2600}, {w - 200, h + 1800}}});
}

} // namespace game
