// The last climb without hazards: asteroids alone and in a pair.

#include "levels/Families.h"

namespace game {

DECLARE_LEVEL(Level5, 5);

Level5::Level5() : Level(5, voidRules()) {
    rules.hero.tagsThatFreeSpin = {};

    placeGates(h + 3500);
    placeCoins({w / 2 + 200, h + 300}, {w / 2, h + 1600}, {w / 2 + 100, h / 2 - 300}, {w / 2 + 100, h + 2550});

    addAsteroid({.at = {w / 2, bottom + 380}});
    addAsteroid({.at = {left + 200, h / 2 + 600}});
    addAsteroid({.at = {w - 200, h / 2 + 1200}});
    addAsteroid({.at = {w / 2, h + 1200}});
    addAsteroid({.at = {w / 2, h + 2700}});
    addAsteroid({.at = {left + 200, h + 1900}});
    addAsteroid({.at = {w - 200, h + 1900}});
}

} // namespace game
