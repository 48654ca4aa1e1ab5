// The first cannon, and two ships for it to knock out.

#include "levels/Families.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Lays out level 121: two drones, two ships at the same x that both fire leftward, and a cannon
// above them given by its y alone. The rules are set before anything is placed.
DECLARE_LEVEL(Level121, 121);

Level121::Level121() : Level(121, solarRules()) {
    rules.gates.exitZ = 1000;
    rules.gates.sliceZ = -2;
    // The height repeats the value given to placeGates below, so change the two together.
    rules.opening.fixedPan = {.height = h + 1500, .seconds = 5};
    rules.ending.burnDelay = 0;
    rules.ending.burnPanelDelay = 1;

    placeGates(h + 1500);
    placeCoins({left + 70, h / 2 - 180}, {w / 2, h + 550}, {w / 2 - 400, h + 630}, {w - 30, h + 150});

    place<PullingDrone>({.at = {w / 2 - 100, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2, h + 200}});

    place<Fleet>({.at = {w - 200, 300}, .fires = Fleet::leftward});
    place<Fleet>({.at = {w - 200, h / 2}, .fires = Fleet::leftward});
    place<StoneCannon>({.y = h - 200});
}

} // namespace game
