// A black hole leads past the crossfire. The hero can be dragged for free.

#include "levels/Families.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/Turret.h"

namespace game {

// Lays out level 126: two drones, four ships, three turrets on alternating sides and one hole
// passage that skips the stretch in between. The Drag power-up is granted before anything is
// placed.
DECLARE_LEVEL(Level126, 126);

Level126::Level126() : Level(126, solarRules()) {
    rules.gates.heroZ = 0;
    powerUps.grant(PowerUp::Drag);

    placeGates(h + 1200);
    placeCoins({w / 2 - 150, h / 2 - 180}, {w / 2, h / 2 + 300}, {w / 2 + 150, h + 950}, {w / 2 - 80, h + 150});

    place<PullingDrone>({.at = {w / 2, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2 + 100, h + 100}});

    place<Fleet>({.at = {100, h / 2 - 200}, .z = -100});
    place<Fleet>({.at = {w - 100, h / 2}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {100, h}, .z = -100});
    place<Fleet>({.at = {200, h - 300}, .fires = Fleet::leftward, .z = -100});

    // The hero comes out 350 across and h / 2 + 500 further up. The black hole is level with the
    // left turret at h / 2 + 300, and the second coin lies 100 beside it.
    place<HolePassage>(
        {.black = {w / 2 - 100, h / 2 + 300}, .white = {w / 2 + 250, h + 800}, .push = {{-2, 3}}, .blackZ = -100});

    place<Turret>({Turret::onRight, h / 2 + 100});
    place<Turret>({Turret::onLeft, h / 2 + 300});
    place<Turret>({Turret::onRight, h + 500});
}

} // namespace game
