// A planet tugs from the left, below an alien that guards the exit.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

DECLARE_LEVEL(Level94, 94);

Level94::Level94() : Level(94, solarRules()) {
    placeGates(h + 1200);
    placeCoins({w / 2 + 100, h / 2 - 180}, {w / 2, h + 550}, {w / 2, h + 130}, {w - 30, h - 150});

    addAsteroid({.at = {w / 2 + 50, h / 2 - 150}});
    addAsteroid({.at = {w - 220, h - 150}, .reach = 3, .turn = -0.25f, .heroSpin = -50});

    place<PullingPlanet>({.at = {w / 2 - 1000, h / 2 + 500}, .look = 1, .reach = 1.6f, .force = 0.09f});
    place<Aliens>({.aliens = {{.at = {left + 200, exitY() - 400}}}});
}

} // namespace game
