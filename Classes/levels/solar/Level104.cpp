// A flask shrinks the hero to fit between three exploding planets.

#include "levels/Families.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/Potion.h"

namespace game {

// Enters level 104 in the catalogue and sets its gate and exit rules before placing anything.
DECLARE_LEVEL(Level104, 104);

Level104::Level104() : Level(104, solarRules()) {
    rules.gates.sliceZ = -2;
    rules.exit.straightensHero = false;

    placeGates(h + 1500);
    placeCoins({w - 50, h / 2 - 250}, {w / 2 - 400, h / 2 + 350}, {w - 50, h + 850}, {w / 2 + 100, h + 300});

    addAsteroid({.at = {w - 240, bottom + 430}});
    addAsteroid({.at = {left + 220, h - 300}, .reach = 3});
    addAsteroid({.at = {w - 180, h + 950}, .reach = 3});

    // The flask is 350 below the lowest of the three planets, h + 100 against h + 450, so a
    // climbing hero can reach it before the gaps.
    place<Potion>({.at = {w / 2, h + 100}});
    place<Mine>({.at = {w - 150, h + 500}});
    place<Mine>({.at = {w / 2 - 50, h + 550}});
    place<Mine>({.at = {left + 180, h + 450}});
}

} // namespace game
