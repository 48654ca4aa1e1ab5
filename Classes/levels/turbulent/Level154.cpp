// Two moving asteroids lead to a slanted chute with a hole at its end.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Builds level 154 from asteroids, walls and a hole passage in rising order, then adds a beam that
// shuttles at height h.
DECLARE_LEVEL(Level154, 154);

Level154::Level154() : Level(154, deepTurbulentRules()) {
    placeGates(h + 4200);
    place<SlowingField>({.at = {w / 2, h + 2600}});
    placeCoins({w / 2 - 50, h / 2 + 300}, {w / 2 + 200, h + 700}, {w / 2 + 250, h + 2160}, {w / 2 + 100, h + 2830});

    const Vec2 lift{w / 2, bottom + 400};
    const Vec2 ferry{w / 2 + 250, h + 300};
    addAsteroid({.at = lift, .force = 1.75f, .route = {{lift - Vec2{0, 100}, 6}, {lift + Vec2{0, 700}, 6}}});
    // The second argument is a displacement, unlike the end point that shuttle takes for the beam
    // below: -600 carries the asteroid from w / 2 + 250 to w / 2 - 350.
    addAsteroid({.at = ferry, .reach = 3, .force = 3, .route = shuttleAfterRest(ferry, {-600, 0}, 5)});
    addAsteroid({.at = {w / 2 + 250, h + 2000}, .reach = 3, .force = 2, .crystal = Crystal{5}});
    addAsteroid({.at = {w / 2, h + 3300}, .force = 2, .blocksTeleport = false});

    place<FixedBarrier>({.centre = {w / 2 + 130, h + 930}, .halfLength = (w - 90) / 4, .angle = -220});
    place<FixedBarrier>({.centre = {w / 2, h + 720}, .halfLength = (w - 100) / 4, .angle = -220});
    // The exit throws straight up with {0, 1} from (w / 2 + 300, h + 1500), towards the crystal
    // asteroid 500 higher and 50 to the left.
    place<HolePassage>(
        HolePassage::quick({w / 2 - 250, h + 1000}, {w / 2 + 300, h + 1500}, {.force = {0, 1}, .after = 1.1f}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h + 1200}));
    // The sun names the planet by the tag gravity planets usually carry, so no reference to the
    // planet is needed; a planet given a tag of its own would drop out of this list.
    place<BlazingSun>({.at = {w / 2 + 310, h + 4000}, .burstsOn = {GravityPlanet::usualTag}});

    const Vec2 beam{w / 2 + 300, h};
    place<Beam>({.at = beam, .route = shuttle(beam, {w / 2 - 400, beam.y})});
}

} // namespace game
