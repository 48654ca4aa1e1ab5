// Four heat balls, and nothing to cool the hero.

#include "levels/Families.h"
#include "play/mechanics/Heat.h"

namespace game {

// Strings two heat balls along the middle and two more on the right, between a low asteroid on the
// right and a higher one on the left.
DECLARE_LEVEL(Level86, 86);

Level86::Level86() : Level(86, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(2440);
    placeCoins({w / 2 + 50, h / 2 - 180}, {w / 2 - 400, h + 550}, {w / 2, h + 230}, {w - 200, h - 150});

    addAsteroid({.at = {w - 240, bottom + 450}});
    addAsteroid({.at = {left + 240, h + 500}, .force = 2});

    place<Heat>({.at = {(w - left) / 2, h / 4}});
    place<Heat>({.at = {(w - left) / 2, h - 100}});
    // This ball and the next stand at the height of the upper asteroid, h + 500, so they fill the
    // side across from it.
    place<Heat>({.at = {w - 100, h + 500}});
    place<Heat>({.at = {w - 300, h + 500}});
}

} // namespace game
