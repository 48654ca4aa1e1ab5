// Two suns, and two rising asteroids that give cover from their fireballs.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Creates level 159 with both suns tied to the tags of the same two moving asteroids, which are
// therefore added first and kept by reference.
DECLARE_LEVEL(Level159, 159);

Level159::Level159() : Level(159, deepTurbulentRules()) {
    placeGates(h + 3200);
    place<SlowingField>({.at = {w / 2, h + 1500}});
    placeCoins({w - 80, h / 2 - 300}, {w / 2 - 200, h + 600}, {w / 2 + 100, h + 1060}, {w / 2 - 200, h + 2430});

    const Vec2 low{w / 2 + 200, bottom + 400};
    const Vec2 high{w / 2 - 300, h - 100};
    // The displacement of {0, 600} takes this asteroid from bottom + 400 to bottom + 1000, and the
    // next one from h - 100 to h + 500, past the second sun's height of h + 200.
    const Asteroid& first = addAsteroid({.at = low, .force = 1.75f, .route = shuttleAfterRest(low, {0, 600}, 6)});
    const Asteroid& second =
        addAsteroid({.at = high, .reach = 3, .force = 3, .route = shuttleAfterRest(high, {0, 600}, 6)});
    addAsteroid({.at = {w / 2, h + 1000}, .reach = 3, .force = 2, .crystal = Crystal{10}});
    addAsteroid({.at = {w / 2 - 250, h + 2200}, .force = 2, .blocksTeleport = false});

    // An asteroid missing from burstsOn is not named as something fireballs burst on; the two
    // upper asteroids are left out for both suns.
    place<BlazingSun>({.at = {w / 2 - 280, h / 2 + 100}, .burstsOn = {first.tag(), second.tag()}});
    place<BlazingSun>({.at = {w / 2 + 280, h + 200}, .burstsOn = {first.tag(), second.tag()}});
    place<PullingPlanet>(PullingPlanet::shortRange({w + 600, h + 1600}));

    const Vec2 beam{w / 2 + 300, h + 2800};
    place<Beam>({.at = beam, .route = shuttle(beam, {w / 2 - 300, beam.y})});
}

} // namespace game
