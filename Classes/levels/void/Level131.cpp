// A long dark climb with one still beam across its left half.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"

namespace game {

// Stretches a dark course over more than three multiples of h, mostly in pairs at one height with
// single asteroids between. The exit lies 1000 above the last pair.
DECLARE_LEVEL(Level131, 131);

Level131::Level131() : Level(131, darkVoidRules()) {
    rules.coinIconOpens = 132;

    placeGates(3 * h + h / 4 + 1000);
    placeCoins({w / 2 + 150, h - 300}, {w / 2 + 100, 3 * h + h / 4 + 600}, {w / 2 - 80, h + 3 * h / 4 + 1000},
               {w / 2 - 90, h + 370});

    addAsteroid({.at = {w / 2 - 250, bottom + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 250, bottom + 400}});
    addAsteroid({.at = {w / 2 - 250, h + 500}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 500}});
    addAsteroid({.at = {w / 2, h - 200}});
    addAsteroid({.at = {w / 2, h + 3 * h / 4 + 600}});
    addAsteroid({.at = {w / 2, 2 * h + h / 2 + 400}});
    addAsteroid({.at = {w / 2 - 250, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2 + 250, 3 * h + h / 4}});

    // Given neither spin, turn nor route, unlike the moving beams of other levels.
    place<Beam>({.at = {w / 2 - 200, h + 1000}});
    // The third light is level with the asteroid at 2 * h + h / 2 + 400 and 130 to its right.
    place<Darkness>({.lights = {{w / 2 - 80, h / 2 - 200}, {w / 2 - 80, h + 200}, {w / 2 + 130, 2 * h + h / 2 + 400}}});
}

} // namespace game
