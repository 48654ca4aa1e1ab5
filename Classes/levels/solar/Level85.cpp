// Heat balls climb the left side, through two rows of snowballs.

#include "levels/Families.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/Heat.h"

namespace game {

// Sets two full rows of snowballs 800 units apart and a column of heat balls along the left, with
// one asteroid at the bottom and one high up.
DECLARE_LEVEL(Level85, 85);

Level85::Level85() : Level(85, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(3932.15f);
    placeCoins({left + 70, h / 2 - 180}, {left + 70, 2 * h + 300}, {left + 70, h + 150}, {w - 450, 2 * h + 700});

    addAsteroid({.at = {left + 240, bottom + 450}, .turn = -0.25f, .heroSpin = -50});
    addAsteroid({.at = {left + 240, 2 * h + 500}, .force = 2});

    // The balls share their x with the leftmost snowball of each row. The first, at h + 400, lies
    // exactly halfway between the rows at h and h + 800.
    for (const float y : {h + 400, 2 * h, 2 * h + 200, exitY() - 500})
        place<Heat>({.at = {left + 100, y}});
    for (const float y : {h, h + 800})
        for (const float x : {left + 100, left + 350, w - 350, w - 100})
            place<Frost>({.at = {x, y}});
}

} // namespace game
