// The first drones, between two fleets.

#include "levels/Families.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Lays out level 113: four pulling drones, with a fleet to either side. Nothing is kept after
// placing, since no piece refers to another. The last drone hangs on exitY(), 500 short of it, so
// it follows the exit.
DECLARE_LEVEL(Level113, 113);

Level113::Level113() : Level(113, solarRules()) {
    rules.opening.tutorial = 12;
    rules.gates.exitZ = 1000;
    rules.gates.sliceZ = -2;

    placeGates(h + 1500);
    placeCoins({left + 70, h / 2 - 180}, {w / 2 + 200, h - 300}, {w / 2, h + 760}, {w / 2, h + 150});

    place<PullingDrone>({.at = {w / 2 - 100, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2, h - 400}});
    place<PullingDrone>({.at = {left + 250, h + 300}});
    place<PullingDrone>({.at = {w / 2, exitY() - 500}, .tag = 4});

    place<Fleet>({.at = {w - 200, h - 200}, .fires = Fleet::leftward});
    place<Fleet>({.at = {left + 100, 400}});
}

} // namespace game
