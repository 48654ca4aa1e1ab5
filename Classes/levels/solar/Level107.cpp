// Bouncy walls carry the hero past two aliens.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Springboard.h"

namespace game {

// Enters level 107 in the catalogue and lays out a long climb on the capped-speed Solar rules.
DECLARE_LEVEL(Level107, 107);

Level107::Level107() : Level(107, longSolarRules()) {
    rules.opening.tutorial = 11;

    placeGates(4000);
    placeCoins({left + 70, h / 2 - 180}, {w / 2 - 450, 2 * h}, {w / 2, h + 130}, {w / 2 + 100, 2 * h - 100});

    addAsteroid({.at = {left + 240, bottom + 450}, .turn = -0.25f, .heroSpin = -50});
    addAsteroid({.at = {left + 240, 2941.5f}, .force = 2});

    // The walls alternate right, left, right, with rises of 554.5 and 718 between them. The second
    // alien shares the left wall's height of 1833.
    place<Springboard>({.at = {w, 1278.5f}});
    place<Springboard>({.at = {left, 1833}, .look = 2});
    place<Springboard>({.at = {w, 2551}});

    const float middle = (w - left) / 2;
    place<Aliens>({.aliens = {{{middle - 200, h - 100}}, {{middle + 200, 1833}}}});
}

} // namespace game
