// The first beacons, whose fire at the ships crosses the way up.

#include "levels/Families.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/Turret.h"

namespace game {

// Lays out level 124: two drones, six ships and two turrets, one on either side. The two ships
// near w fire leftward and the other four keep the default direction.
DECLARE_LEVEL(Level124, 124);

Level124::Level124() : Level(124, solarRules()) {
    placeGates(h + 800);
    placeCoins({w / 2 - 150, h / 2 - 180}, {w / 2 + 150, h - 200}, {w / 2, h / 2}, {w / 2 + 50, h + 550});

    place<PullingDrone>({.at = {w / 2, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2, h - 100}});

    place<Fleet>({.at = {w - 100, h / 2 - 300}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w - 100, h / 2}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {180, h / 2 + 400}, .z = -100});
    place<Fleet>({.at = {180, h}, .z = -100});
    place<Fleet>({.at = {w / 2, h + 200}, .z = -100});
    place<Fleet>({.at = {w / 2 - 200, h + 300}, .z = -100});

    // A turret is given by its side and its y alone. These stand at h / 2 + 100 and h + 400, so
    // the ships are spread around both heights.
    place<Turret>({Turret::onLeft, h / 2 + 100});
    place<Turret>({Turret::onRight, h + 400});
}

} // namespace game
