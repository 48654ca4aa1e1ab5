// Three aliens line the left side, and hold their fire for a hero that has shrunk.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Potion.h"

namespace game {

// Enters level 101 in the catalogue and lays it out on the Solar rules, with placeGates run before
// any position is measured from exitY().
DECLARE_LEVEL(Level101, 101);

Level101::Level101() : Level(101, solarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 1200);
    placeCoins({left + 70, h / 2 - 180}, {w - 50, h / 2 + 100}, {w / 2 + 100, h + 650}, {w - 30, h + 150});

    addAsteroid({.at = {240, bottom + 450}, .turn = -0.25f, .heroSpin = -50});
    addAsteroid({.at = {w - 200, h / 2 + 300}, .reach = 3});
    addAsteroid({.at = {w - 200, exitY() - 400}, .reach = 3});

    // The rock lies 200 below the flask in the same column, so a hero climbing straight up there
    // meets the rock first.
    place<Boulder>({.at = {w - 200, h / 2 - 250}, .knocks = false});
    place<Potion>({.at = {w - 200, h / 2 - 50}, .z = 1});
    // Order matters in this list: NearFirstAlien goes by the first entry, here the highest alien.
    place<Aliens>({.aliens = {{.at = {left + 250, exitY() - 500}},
                              {.at = {left + 250, exitY() - 800}},
                              {.at = {left + 250, exitY() - 1050}}},
                   .grip = Aliens::Grip::None,
                   .handsLoose = Aliens::HandsLoose::NearFirstAlien});
}

} // namespace game
