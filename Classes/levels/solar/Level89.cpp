// A springy rock can be knocked ahead, to clear a way through the snowballs.

#include "levels/Families.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Frost.h"

namespace game {

DECLARE_LEVEL(Level89, 89);

Level89::Level89() : Level(89, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(3000);
    placeCoins({left + 70, h / 2 - 180}, {w / 2 - 100, h + 830}, {left + 70, h - 150}, {w / 2 + 100, 2 * h - 200});

    addAsteroid({.at = {left + 240, bottom + 450}, .turn = -0.25f, .heroSpin = -50});
    addAsteroid({.at = {left + 240, h + 1000}, .force = 2});

    for (const float y : {h, h + 200})
        for (const float x : {left + 100, left + 350, w - 350, w - 100})
            place<Frost>({.at = {x, y}, .rocksAbsorb = true});
    place<Boulder>(Boulder::lively({w / 2, bottom + 850}, Boulder::Turning::Freely));
}

} // namespace game
