// Three loose rocks tumble on the first climb, and two more flank the exit.

#include "levels/Families.h"
#include "play/mechanics/Boulder.h"

namespace game {

// Sets a lower pair of asteroids, three tumbling boulders above them, a middle asteroid higher up
// and a last pair of boulders below the exit.
DECLARE_LEVEL(Level75, 75);

Level75::Level75() : Level(75, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(2946.134f);
    placeCoins({left + 70, h / 2 - 180}, {w / 2 + 300, h / 2 - 350}, {w / 2, h + 130}, {w / 2 - 10, h + 1000});

    // A tall phone gets the lower pair 20 units nearer the sides and 110 units higher. The third
    // asteroid stays at bottom + 1856 on either kind of screen.
    const float inset = tallPhone ? 220 : 240;
    const float low = bottom + (tallPhone ? 560.0f : 450.0f);
    addAsteroid({.at = {left + inset, low}});
    addAsteroid({.at = {w - inset, low}, .blocksTeleport = false});
    addAsteroid({.at = {w / 2, bottom + 1856}});

    for (const Vec2 at : {Vec2{143, 1200}, {w - 143, 1200}, {w / 2, 1250}})
        place<Boulder>(Boulder::tumbling(at));
    // The two stand 300 apart around the centre line, about 487 below the exit at 2946.134, and
    // only the left one starts tilted.
    place<Boulder>({.at = {w / 2 - 150, 2459.23f}, .rotation = -45, .turning = Boulder::Turning::Freely});
    place<Boulder>({.at = {w / 2 + 150, 2459.23f}, .turning = Boulder::Turning::Freely});
}

} // namespace game
