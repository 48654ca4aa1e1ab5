// A flask makes the hero small enough to slip past a sun.

#include "levels/Families.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Potion.h"

namespace game {

DECLARE_LEVEL(Level90, 90);

Level90::Level90() : Level(90, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.exit.straightensHero = false;

    placeGates(3932.15f);
    placeCoins({left + 70, h / 2 - 180}, {w / 2 + 200, h + 1200}, {w / 2 + 100, h + 730}, {w / 2 - 100, h + 2200});

    addAsteroid({.at = {left + 250, bottom + 450}});
    addAsteroid({.at = {w / 2 + 150, exitY() - 600}, .force = 2});

    place<BlazingSun>({.at = {left + 300, h - 200}});
    place<Potion>({.at = {w / 2 + 150, h / 2 + 200}});
}

} // namespace game
