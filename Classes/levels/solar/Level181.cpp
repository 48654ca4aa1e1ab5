// A sliding beam guards the black hole, which is the only way past the wall.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Builds three asteroid stops with ships below and a walled passage in the middle. The beam at h +
// 600, the black hole at h + 800 and the wall at h + 1100 form one obstacle and should move
// together. Past it, a drone leads on to the gates at h + 3400.
DECLARE_LEVEL(Level181, 181);

Level181::Level181() : Level(181, innerSolarRules()) {
    placeGates(h + 3400);
    placeCoins({left + 620, h / 2 - 180}, {w / 2 + 150, h + 1400}, {w / 2 + 100, h + 650}, {w / 2 - 30, h + 2850});

    addAsteroid({.at = {w / 2, bottom + 450}});
    addAsteroid({.at = {w / 2 + 200, h + 200}});
    addAsteroid({.at = {w / 2, h + 1400}});
    place<PullingDrone>({.at = {w / 2 + 200, h + 2300}, .tag = PullingDrone::plainTag, .z = 1});

    for (const float x : {w - 100, w - 350})
        place<Frost>({.at = {x, h / 2 + 300}});
    place<Fleet>({.at = {w / 2 + 350, h - 800}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 250, h - 400}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 350, h}, .fires = Fleet::leftward, .z = 1});
    place<StoneCannon>({.y = h - 300});

    const Vec2 beamStart{w / 2 + 380, h + 600};
    // The slide runs level from w / 2 + 380 to w / 2 - 300, so it passes under the black hole at w
    // / 2 + 200 on the way.
    place<Beam>({.at = beamStart, .route = shuttle(beamStart, {w / 2 - 300, beamStart.y}), .z = 1});
    // The white hole lies 600 above the wall, and its push leads back down to the third asteroid:
    // 300 times (1, -1) from w / 2 - 300, h + 1700 gives w / 2, h + 1400.
    place<HolePassage>({.black = {w / 2 + 200, h + 800},
                        .white = {w / 2 - 300, h + 1700},
                        .push = {{1, -1}},
                        .delay = 0.1f,
                        .blackZ = -100});
    place<FixedBarrier>(FixedBarrier::across(h + 1100, 50));

    place<Mine>({.at = {w / 2 + 50, h + 1900}, .z = 1});
    place<Aliens>({.aliens = {{.at = {left + 100, h + 2100}}, {.at = {w - 100, h + 2900}}}});
    place<BlazingSun>({.at = {w / 2 - 250, h + 2700}});
}

} // namespace game
