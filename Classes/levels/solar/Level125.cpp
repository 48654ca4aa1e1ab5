// A ladder of four drones between four beacons.

#include "levels/Families.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/Turret.h"

namespace game {

// Lays out level 125: four drones in one column at w / 2, four ships and four turrets, two on each
// side. Only the second ship is told to fire leftward.
DECLARE_LEVEL(Level125, 125);

Level125::Level125() : Level(125, solarRules()) {
    placeGates(h + 1500);
    placeCoins({w / 2 - 200, h / 2 - 180}, {w / 2 + 200, h - 250}, {w / 2, h + 130}, {w / 2 - 200, h + 1000});

    for (const float y : {h / 2 - 200, h - 300, h + 300, h + 900})
        place<PullingDrone>({.at = {w / 2, y}});

    place<Fleet>({.at = {w / 2 - 300, h / 2 - 200}, .z = -100});
    place<Fleet>({.at = {w / 2 + 300, h / 2 + 150}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w / 2 + 400, h - 100}, .z = -100});
    place<Fleet>({.at = {250, h + 700}, .z = -100});

    place<Turret>({Turret::onLeft, h - 100});
    place<Turret>({Turret::onRight, h / 2});
    place<Turret>({Turret::onLeft, h + 400});
    // Tied to the exit and not to h like the other three, so it moves along when the gates do.
    place<Turret>({Turret::onRight, exitY() - 500});
}

} // namespace game
