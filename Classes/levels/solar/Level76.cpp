// Two pairs of asteroids, with loose rocks above each.

#include "levels/Families.h"
#include "play/mechanics/Boulder.h"

namespace game {

// Places four asteroids as two rows of two, with three tumbling boulders above the lower row and
// two freely turning ones near the exit.
DECLARE_LEVEL(Level76, 76);

Level76::Level76() : Level(76, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(2946.134f);
    placeCoins({left + 70, h / 2 - 180}, {w / 2, h + 550}, {w - 100, h / 2 - 150}, {w - 30, h + 150});

    const float inset = tallPhone ? 220 : 240;
    // Only the lower row depends on the screen. The upper one is 1296 units above it on a tall
    // phone (1856 - 560) and 1406 on others (1856 - 450).
    for (const float y : {bottom + (tallPhone ? 560.0f : 450.0f), bottom + 1856}) {
        addAsteroid({.at = {left + inset, y}});
        // In both rows the right asteroid is the one that does not block a teleport.
        addAsteroid({.at = {w - inset, y}, .blocksTeleport = false});
    }

    for (const Vec2 at : {Vec2{143, 1200}, {w - 143, 1200}, {w / 2, 1250}})
        place<Boulder>(Boulder::tumbling(at));
    place<Boulder>({.at = {w / 2 - 150, 2459.23f}, .rotation = -45, .turning = Boulder::Turning::Freely});
    place<Boulder>({.at = {w / 2 + 150, 2459.23f}, .turning = Boulder::Turning::Freely});
}

} // namespace game
