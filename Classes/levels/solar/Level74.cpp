// A row of loose rocks drifts across the way up.

#include "levels/Families.h"
#include "play/mechanics/Boulder.h"

namespace game {

// Places two asteroids side by side at the bottom and a third in the middle far above, with four
// boulders in a shallow arc between them.
DECLARE_LEVEL(Level74, 74);

Level74::Level74() : Level(74, solarRules()) {
    rules.opening.tutorial = 7;
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(2581);
    placeCoins({left + 70, h / 2 - 180}, {w / 2 + 200, h / 2 - 350}, {w / 2, h + 130}, {w / 2 - 150, h + 750});

    const float inset = tallPhone ? 220 : 240;
    const float low = bottom + (tallPhone ? 560.0f : 450.0f);
    addAsteroid({.at = {left + inset, low}});
    addAsteroid({.at = {w - inset, low}});
    addAsteroid({.at = {w / 2, bottom + 1856}});

    // Only the first element names Vec2. The type of the whole list is deduced from it, so it must
    // keep the name when the positions are reordered.
    for (const Vec2 at : {Vec2{143, 1200}, {w - 143, 1200}, {w / 2 + 143, 1250}, {w / 2 - 143, 1250}})
        place<Boulder>(Boulder::tumbling(at));
}

} // namespace game
