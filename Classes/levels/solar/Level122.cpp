// Three cannons against six ships. The hero can be dragged for free.

#include "levels/Families.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Lays out level 122: three drones climb past six ships and three cannons. The pieces are
// independent of each other, so only their positions tie them together.
DECLARE_LEVEL(Level122, 122);

Level122::Level122() : Level(122, solarRules()) {
    rules.ending.burnDelay = 0;
    rules.ending.burnPanelDelay = 1;
    powerUps.grant(PowerUp::Drag);

    placeGates(h + 1500);
    placeCoins({w / 2 - 250, h / 2 - 180}, {w / 2 + 100, h / 2 + 250}, {w / 2, h + 130}, {w / 2 - 30, h + 900});

    place<PullingDrone>({.at = {w / 2, h / 2 - 150}});
    place<PullingDrone>({.at = {w / 2 + 250, h + 350}});
    place<PullingDrone>({.at = {w / 2 - 100, h + 1100}});

    // Three ships around the middle keep the default direction, and the three near w fire
    // leftward.
    place<Fleet>({.at = {w / 2 - 100, h / 2}, .z = -100});
    place<Fleet>({.at = {w - 50, h / 2 - 200}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w / 2, h / 2 + 400}, .z = -100});
    place<Fleet>({.at = {w / 2 + 100, h}, .z = -100});
    place<Fleet>({.at = {w - 50, h + 400}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w - 100, h + 800}, .fires = Fleet::leftward, .z = -100});

    // The heights follow the ships: h / 2 is level with the first one, while h + 100 and h + 900
    // are each 100 above another.
    for (const float y : {h / 2, h + 100, h + 900})
        place<StoneCannon>({.y = y});
}

} // namespace game
