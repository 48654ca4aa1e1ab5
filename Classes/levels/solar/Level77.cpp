// A long coast between springy rocks and a planet that pulls from the right.

#include "levels/Families.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Spreads three bouncing boulders over the long stretch between a low asteroid on the left and a
// high one on the right, which is about 754 below the exit.
DECLARE_LEVEL(Level77, 77);

Level77::Level77() : Level(77, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(4132.15f);
    placeCoins({left + 70, h / 2 - 180}, {w / 2, h + 1200}, {w / 2 - 100, h + 730}, {w - 30, h + 2000});

    addAsteroid({.at = {left + 240, bottom + 450}});
    addAsteroid({.at = {w - 240, 3378.5f}, .force = 2});

    constexpr auto freely = Boulder::Turning::Freely;
    place<Boulder>(Boulder::lively({w / 2 - 140, 1921}, freely));
    // This boulder and the next spell out their own tilt and a bounce of 3, where the first takes
    // its settings from lively().
    place<Boulder>({.at = {w / 2 + 113, 2350}, .rotation = 20, .bounce = 3, .turning = freely});
    place<Boulder>({.at = {w / 2 + 153, 2709}, .rotation = 35, .bounce = 3, .turning = freely});
    // The centre lies 550 beyond w, so the pull comes from outside the right edge.
    place<PullingPlanet>({.at = {w + 550, 2192}, .reach = 2, .force = 0.3f});
}

} // namespace game
