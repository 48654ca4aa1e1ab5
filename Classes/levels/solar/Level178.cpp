// Three aliens line the right edge of the first screen, and a fourth guards the red coin.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Builds a lower part watched by aliens and an upper part where a passage leads past a wall. Two
// drones carry the hero up to the asteroid at h + 500. Above it come the rocks, the beam and the
// holes, and a third drone waits beyond the wall.
DECLARE_LEVEL(Level178, 178);

Level178::Level178() : Level(178, innerSolarRules()) {
    placeGates(h + 3000);
    placeCoins({left + 180, h / 2 - 180}, {w / 2, h / 2 + 500}, {w / 2 - 20, h + 1150}, {w / 2 - 30, h + 2450});

    addAsteroid({.at = {w / 2, h + 500}});
    place<PullingDrone>({.at = {w / 2 - 100, bottom + 450}, .z = 1});
    place<PullingDrone>({.at = {w / 2 - 200, h - 250}, .z = 1});
    place<PullingDrone>({.at = {w / 2 - 250, h + 2000}, .z = 1});

    // All four aliens share one placement, and handsLoose refers to the first of them. Keep the
    // alien at h - 100 at the head of the list, or the setting will refer to another one.
    place<Aliens>({.aliens = {{.at = {w - 100, h - 100}},
                              {.at = {w - 100, h - 400}},
                              {.at = {w - 100, h - 700}},
                              {.at = {left + 150, h + 2500}}},
                   .handsLoose = Aliens::HandsLoose::NearFirstAlien});

    for (const float x : {w / 2 - 80, w / 2 + 80})
        place<Boulder>({.at = {x, h + 1100}, .knocks = false});
    const Vec2 beamStart{w / 2 - 300, h + 1100};
    place<Beam>({.at = beamStart, .rotation = 140, .route = shuttleAlong(beamStart, -140, w / 2 - 500, 3), .z = 1});
    // The white hole is still 200 below the wall at h + 1700, but its x of w / 2 - 300 is left of
    // the wall's end at w / 2 - 80, so the upward push has a free way past it.
    place<HolePassage>({.black = {w / 2 - 30, h + 1300},
                        .white = {w / 2 - 300, h + 1500},
                        .push = {{0, 1}},
                        .delay = 0.1f,
                        .blackZ = -100});
    place<FixedBarrier>(FixedBarrier::flat({w / 2 + 450, h + 1700}, (w + 100) / 2, w / 2 - 80));
    place<BlazingSun>({.at = {w / 2 + 290, h + 2500}});
}

} // namespace game
