// Three aliens guard the white hole, and hold their fire only for a tiny hero.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Enters level 105 in the catalogue and builds a climb in which a flask, a pair of holes and a
// pulling planet come before the aliens near the exit.
DECLARE_LEVEL(Level105, 105);

Level105::Level105() : Level(105, solarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 1070);
    placeCoins({w / 2 - 200, h / 2 - 180}, {w / 2, h - 250}, {w - 300, 2 * h - 600}, {w / 2 + 250, h / 2 + 250});

    addAsteroid({.at = {w / 2, h / 2 - 200}});

    place<Potion>({.at = {w - 200, h / 2 + 120}, .z = 1});
    // The passage lifts the hero 500, from h - 200 to h + 300, and its push is mostly upward with
    // a slight drift to the left.
    place<HolePassage>({.black = {w / 2 - 50, h - 200},
                        .white = {w - 200, h + 300},
                        .push = {{-0.5f, 6}},
                        .pausesPlanets = true,
                        .shrunkScale = 0.5f,
                        .blackZ = -100});
    // The centre lies far off to the left: with w at 640, x is -680.
    place<PullingPlanet>({.at = {w / 2 - 1000, h / 2 + 500}, .look = 1, .reach = 1.7f, .force = 0.09f});
    place<Boulder>(Boulder::lively({w - 150, h / 2 + 350}, Boulder::Turning::Idly));
    place<Aliens>(
        {.aliens = {{{left + 250, exitY() - 300}}, {{left + 250, exitY() - 500}}, {{left + 250, exitY() - 750}}},
         .grip = Aliens::Grip::None,
         .handsLoose = Aliens::HandsLoose::NearFirstAlien});
}

} // namespace game
