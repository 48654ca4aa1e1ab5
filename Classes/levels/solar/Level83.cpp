// Two rows of snowballs, of which the hero may touch only one.

#include "levels/Families.h"
#include "play/mechanics/Frost.h"

namespace game {

DECLARE_LEVEL(Level83, 83);

Level83::Level83() : Level(83, solarRules()) {
    rules.opening.tutorial = 9;
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(3932.15f);
    placeCoins({left + 70, h / 2 - 180}, {w / 2 - 400, h + 550}, {w / 2, h + 130}, {left + 300, 2 * h});

    addAsteroid({.at = {left + 240, bottom + 450}});
    addAsteroid({.at = {left + 240, h + 500}, .force = 2});

    for (const float x : {left + 100, left + 350, w - 350, w - 100})
        place<Frost>({.at = {x, h}});
    for (const float x : {left + 100, w - 350, w - 100})
        place<Frost>({.at = {x, 2 * h}});
}

} // namespace game
