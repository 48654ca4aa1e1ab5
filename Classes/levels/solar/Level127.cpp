// Ships, beacons and a sliding beam, then a belt of rocks that hides the red coin.

#include "levels/Families.h"
#include "objects/RockBelt.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"
#include "play/mechanics/Turret.h"

namespace game {

// Lays out level 127: two drones, four ships, a cannon, two turrets, a sliding beam and a rock
// belt near the exit. The belt is not handed to the fleets as a blocker, so nothing needs to keep
// hold of it.
DECLARE_LEVEL(Level127, 127);

Level127::Level127() : Level(127, solarRules()) {
    rules.gates.heroZ = 0;

    placeGates(h + 1500);
    placeCoins({w / 2 - 200, h / 2 - 180}, {w / 2 - 100, h + 150}, {w / 2 + 80, h / 2 + 160}, {w / 2, h + 1000});
    // Puts the last coin below the belt, which gets z 5. This must follow placeCoins, since back()
    // needs a list that is not empty.
    coins.all().back()->setZ(-1);

    place<PullingDrone>({.at = {w / 2, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2 + 100, h + 300}});

    place<Fleet>({.at = {w - 100, h / 2 - 200}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w - 100, h / 2 + 150}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {100, h}, .z = -100});
    place<Fleet>({.at = {100, h - 300}, .fires = Fleet::leftward, .z = -100});
    place<StoneCannon>({.y = h});
    place<Turret>({Turret::onLeft, h / 2});
    place<Turret>({Turret::onRight, h + 200});

    // Its y is used for both ends of the route, which keeps the slide level.
    const Vec2 beamStart{0, h / 2 + 200};
    place<Beam>({.at = beamStart, .route = shuttle(beamStart, {w / 2 - 200, beamStart.y}), .z = 1});

    stage.add<RockBelt>(world, Vec2{w / 2 - 300, exitY() - 600}, 8, 5).setZ(5);
}

} // namespace game
