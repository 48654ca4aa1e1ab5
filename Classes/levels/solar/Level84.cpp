// A heat ball between two rows of snowballs thaws the hero for the second.

#include "levels/Families.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/Heat.h"

namespace game {

DECLARE_LEVEL(Level84, 84);

Level84::Level84() : Level(84, solarRules()) {
    rules.opening.tutorial = 10;
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(3932.15f);
    placeCoins({w - 50, h / 2 - 180}, {w / 2, h + 550}, {w / 2 - 300, 2 * h - 150}, {w / 2 - 100, 2 * h + 350});

    addAsteroid({.at = {w - 240, bottom + 450}});
    addAsteroid({.at = {left + 240, 2 * h + 500}, .force = 2});

    place<Heat>({.at = {(w - left) / 2, h + 800}});
    for (const float y : {h, 2 * h})
        for (const float x : {left + 100, left + 350, w - 350, w - 100})
            place<Frost>({.at = {x, y}});
}

} // namespace game
