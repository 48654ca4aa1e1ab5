// Two aliens wait on the left, and a beam on the right.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"

namespace game {

// Alternates aliens and an asteroid in one column left of the middle and lets a beam reach in from
// the right, with the last asteroid 400 below the exit.
DECLARE_LEVEL(Level92, 92);

Level92::Level92() : Level(92, solarRules()) {
    placeGates(h + 1500);
    placeCoins({w - 100, h / 2 - 180}, {w / 2 + 150, h + 700}, {w / 2 - 80, h - 130}, {w - 300, h + 150});

    addAsteroid({.at = {w - 300, h / 2 - 250}});
    addAsteroid({.at = {w / 2 - 200, h - 200}, .reach = 3});
    addAsteroid({.at = {w / 2 + 300, exitY() - 400}, .reach = 3});

    place<Beam>({.at = {w - 50, h - 500}, .rotation = 210, .z = 1});
    // If h is 1920, the aliens stand at 860 and 2420, and the asteroid between them at 1720.
    place<Aliens>({.aliens = {{.at = {w / 2 - 200, h / 2 - 100}}, {.at = {w / 2 - 200, h + 500}}},
                   .grip = Aliens::Grip::ByFirst});
}

} // namespace game
