// A dark zigzag with two bubble traps, and three beams along its left side.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"
#include "play/mechanics/DriftingTraps.h"

namespace game {

// Sets a dark zigzag of eight asteroids against traps and still beams. Nothing here refers to
// anything else placed, so the parts can be moved singly as long as the heights still fit
// together.
DECLARE_LEVEL(Level133, 133);

Level133::Level133() : Level(133, darkVoidRules()) {
    rules.coinIconOpens = 134;

    placeGates(3 * h + h / 4 + 1000);
    // All but the first coin sit 130 to the left of an asteroid at the same height; moving that
    // asteroid means moving its coin.
    placeCoins({w / 2 + 90, h - 350}, {w / 2 - 380, h + 200}, {w / 2 - 380, h + 3 * h / 4 + 200},
               {w / 2 - 380, 3 * h + h / 4 + 400});

    addAsteroid({.at = {w / 2 - 250, bottom + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 250, bottom + 900}, .reach = 3});
    addAsteroid({.at = {w / 2 - 250, h + 200}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 700}});
    addAsteroid({.at = {w / 2 - 250, h + 3 * h / 4 + 200}});
    addAsteroid({.at = {w / 2 + 250, h + 3 * h / 4 + 800}});
    addAsteroid({.at = {w / 2, 2 * h + h / 2 + 600}});
    addAsteroid({.at = {w / 2 - 250, 3 * h + h / 4 + 400}});

    place<DriftingTraps>({.heights = {h / 2, h + 1500}});
    // This beam and the two after it are centred left of the middle, at w / 2 - 300 or w / 2 -
    // 350.
    place<Beam>({.at = {w / 2 - 300, h - 300}});
    place<Beam>({.at = {w / 2 - 350, h + 800}});
    place<Beam>({.at = {w / 2 - 300, 2 * h + 800}});
    place<Darkness>(
        {.lights = {{w / 2 - 130, h / 2 - 200}, {w / 2 - 150, h + 1100}, {w / 2 + 100, 2 * h + h / 2 + 500}}});
}

} // namespace game
