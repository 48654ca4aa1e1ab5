// Only a shrunk hero fits through the gap in the wall.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Builds the level from a flask, a wall with a gap and a second flask, then a beam, a passage and
// two planets on the way to the gates. The order by height matters: the hero has to shrink before
// the wall at h - 200 and can grow again at h + 600.
DECLARE_LEVEL(Level176, 176);

Level176::Level176() : Level(176, innerSolarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 3500);
    placeCoins({left + 670, h / 2 - 180}, {w / 2, h - 100}, {w / 2 + 100, h + 1450}, {w / 2 + 100, h + 2450});

    addAsteroid({.at = {w / 2 + 250, h + 1600}});
    place<PullingDrone>({.at = {w / 2, bottom + 450}, .z = 1});
    place<PullingDrone>({.at = {w / 2, h + 150}, .z = 1});

    place<Potion>({.at = {w / 2, h / 2 + 200}, .amount = 0.4f});
    // The two halves mirror each other about w / 2. Their last arguments, w / 2 - 80 and w / 2 +
    // 80, leave a gap 160 wide, in line with the flask below and the coin 100 above. Change both
    // halves together.
    place<FixedBarrier>(FixedBarrier::flat({w / 2 - 600, h - 200}, (w + 100) / 2, w / 2 - 80));
    place<FixedBarrier>(FixedBarrier::flat({w / 2 + 600, h - 200}, (w + 100) / 2, w / 2 + 80));
    place<Potion>({.at = {w / 2 + 90, h + 600}, .kind = Potion::Kind::Grows, .amount = 0.4f});

    place<Aliens>({.aliens = {{.at = {left + 200, h + 2500}}}});
    place<Fleet>({.at = {w / 2 - 350, h - 1000}, .z = -100});
    place<Fleet>({.at = {w / 2 + 350, h - 100}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w / 2 + 350, h + 500}, .fires = Fleet::leftward, .z = -100});

    const Vec2 beamStart{w / 2 + 300, h + 1100};
    // The route starts where the beam stands and takes the rotation negated, 160 and -160, so a
    // new angle has to go into both places.
    place<Beam>({.at = beamStart, .rotation = 160, .route = shuttleAlong(beamStart, -160, w / 2 - 600, 3), .z = 1});
    place<HolePassage>({.black = {w / 2 + 250, h + 800},
                        .white = {w / 2 - 300, h + 1300},
                        .push = {{1, 1}},
                        .delay = 0.1f,
                        .blackZ = -100});
    place<Mine>({.at = {w / 2 - 50, h + 2100}, .z = 1});
    place<Mine>({.at = {w / 2 - 300, h + 2100}, .z = 1});
    place<BlazingSun>({.at = {w / 2 + 250, h + 2900}});
}

} // namespace game
