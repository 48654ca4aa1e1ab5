// A long zigzag past planets, a beam and snowballs, up to a crystal between a sun and an alien.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Places the level as a path that swings from side to side: an asteroid on the right, one on the
// left, then drones and a crystal in the middle. Each stretch between stops has its own hazard,
// from rocks to planets, a beam and ice. The last one ends at the gates at h + 4000.
DECLARE_LEVEL(Level182, 182);

Level182::Level182() : Level(182, innerSolarRules()) {
    placeGates(h + 4000);
    placeCoins({left + 280, h / 2 - 100}, {w - 50, h + 150}, {w / 2 + 10, h + 1050}, {w / 2 - 30, h + 3000});

    addAsteroid({.at = {w / 2, bottom + 450}});
    addAsteroid({.at = {w - 200, h / 2 + 700}});
    addAsteroid({.at = {left + 200, h + 400}, .heroSpin = -50});
    addAsteroid({.at = {w / 2, h + 3200}, .crystal = Crystal{6, Crystal::Flings::OnTouch}});
    place<PullingDrone>({.at = {w / 2 + 200, h + 1100}, .tag = PullingDrone::plainTag, .z = 1});
    place<PullingDrone>({.at = {w / 2 - 200, h + 2100}, .tag = PullingDrone::plainTag, .z = 1});

    for (const float x : {w - 200, w - 300, w - 400})
        place<Boulder>({.at = {x, h / 2 + 200}, .knocks = false});
    place<Mine>({.at = {w / 2 + 350, h + 500}, .z = 1});
    place<Mine>({.at = {w / 2 + 50, h + 600}, .z = 1});
    const Vec2 beamStart{w / 2 + 200, h + 1500};
    // Rotation and route angle are one value with opposite signs, 160 and -160, and both start
    // from beamStart.
    place<Beam>({.at = beamStart, .rotation = 160, .route = shuttleAlong(beamStart, -160, w / 2 - 500, 3), .z = 1});

    for (const float x : {w - 100, w - 350})
        place<Frost>({.at = {x, h + 1800}});
    for (const float x : {left + 100, left + 350})
        place<Frost>({.at = {x, h + 2500}});
    // The black hole is level with the second drone, 400 to its right and above the right-hand
    // ice. The white one comes out at h + 2800, 300 above the left-hand ice, so the passage skips
    // that row. Its push leads up and right, towards the crystal.
    place<HolePassage>({.black = {w / 2 + 200, h + 2100},
                        .white = {w / 2 - 300, h + 2800},
                        .push = {{1, 1}},
                        .delay = 0.1f,
                        .blackZ = -100});

    place<BlazingSun>({.at = {w / 2 + 300, h + 3500}});
    place<Aliens>({.aliens = {{.at = {left + 100, h + 3550}}}});
}

} // namespace game
