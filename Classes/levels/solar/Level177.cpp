// Two ways past a wall: through the black hole, or along a gravity planet.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Sets up a half wall with two ways round it, then rocks, a beam and a sun on the way to the
// gates. The passage and the pulling planet both work near the wall at h + 100, so these three
// placements depend on each other's positions.
DECLARE_LEVEL(Level177, 177);

Level177::Level177() : Level(177, innerSolarRules()) {
    placeGates(h + 3000);
    placeCoins({left + 330, h / 2 - 180}, {w / 2, h - 400}, {w / 2 + 100, h + 650}, {w / 2 - 130, h + 1650});

    addAsteroid({.at = {w / 2, bottom + 450}});
    addAsteroid({.at = {w / 2 - 250, h + 2000}});
    place<PullingDrone>({.at = {w / 2 - 100, h + 650}, .z = 1});

    place<Fleet>({.at = {w / 2 + 200, h - 1000}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 350, h - 600}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 200, h - 200}, .fires = Fleet::leftward, .z = 1});
    place<StoneCannon>({.y = h - 400});

    // Covers the left side up to w / 2 - 80 and leaves the right side open, where the planet pulls
    // from beyond w.
    place<FixedBarrier>(FixedBarrier::flat({w / 2 - 600, h + 100}, (w + 100) / 2, w / 2 - 80));
    // The black hole is 380 below the wall and the white one 200 above it, with a push straight
    // up, away from the wall.
    place<HolePassage>({.black = {w / 2 - 30, h - 280},
                        .white = {w / 2 - 300, h + 300},
                        .push = {{0, 1}},
                        .delay = 0.1f,
                        .blackZ = -100});
    place<PullingPlanet>({.at = {w + 600, h - 100}, .reach = 1.5f, .force = 0.3f});

    for (const float x : {left + 100, left + 250, left + 400})
        place<Boulder>({.at = {x, h + 1200}, .knocks = false});
    // The beam's start is shared with its route, which ends at w / 2 + 200, 500 to the left, and
    // so stays on the right half.
    const Vec2 beamStart{w / 2 + 700, h + 1100};
    place<Beam>({.at = beamStart, .rotation = 45, .route = shuttleAlong(beamStart, -45, w / 2 + 200, 3), .z = 1});
    place<BlazingSun>({.at = {w / 2 + 290, h + 2500}});
    place<Aliens>({.aliens = {{.at = {left + 100, h + 2600}}}});
}

} // namespace game
