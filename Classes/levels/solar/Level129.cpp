// Two walls with a gap in the middle, under fire from the right.

#include "levels/Families.h"
#include "objects/RockBelt.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"
#include "play/mechanics/Turret.h"

namespace game {

// Lays out level 129: two barrier walls, three drones at w / 2, five ships in a line at w - 100,
// two cannons, two turrets and a rock belt near the exit.
DECLARE_LEVEL(Level129, 129);

Level129::Level129() : Level(129, solarRules()) {
    rules.gates.heroZ = 0;

    placeGates(h + 1700);
    placeCoins({w / 2 - 200, h / 2 - 180}, {w / 2, h + 500}, {w / 2, h + 130}, {w / 2 + 50, h + 1100});

    for (const float y : {h / 2 + 100, h + 100}) {
        // One span starts at w / 2 + 130 and runs past w, the other starts at left + 320 and runs
        // back by w. The opening between them is therefore w / 2 - left - 190 wide, at both
        // heights.
        place<FixedBarrier>(FixedBarrier::span(y, w / 2 + 130, w + 180));
        place<FixedBarrier>(FixedBarrier::span(y, left + 320, left + 320 - w));
    }
    for (const float y : {h / 2 - 200, h - 300, h + 700})
        place<PullingDrone>({.at = {w / 2, y}});

    for (const float y : {h / 2 - 200, h / 2 + 100, h, h - 300, h + 300})
        place<Fleet>({.at = {w - 100, y}, .fires = Fleet::leftward, .z = -100});
    place<StoneCannon>({.y = h + 900});
    place<StoneCannon>({.y = h + 1450});
    place<Turret>({Turret::onRight, h / 2 - 160});
    place<Turret>({Turret::onLeft, h - 120});

    stage.add<RockBelt>(world, Vec2{w / 2 - 200, exitY() - 400}, 8, 3).setZ(5);
}

} // namespace game
