// A beam sweeps the first screen, and a flask shrinks the hero before the gap between two more.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/Turret.h"

namespace game {

// Lays out level 128: four drones lead up past five ships, two turrets and a sweeping beam to a
// potion and a pair of fixed beams. The potion stands at h + 1000, 300 before the pair, so the
// hero can shrink ahead of the gap.
DECLARE_LEVEL(Level128, 128);

Level128::Level128() : Level(128, solarRules()) {
    rules.gates.heroZ = 0;
    rules.exit.straightensHero = false;

    placeGates(h + 1800);
    placeCoins({w / 2 - 150, h / 2 - 180}, {w - 50, h - 400}, {w / 2, h + 130}, {w / 2, h + 1400});

    place<PullingDrone>({.at = {w / 2 + 100, h / 2 - 200}, .z = 1});
    place<PullingDrone>({.at = {w / 2, h - 400}, .z = 1});
    place<PullingDrone>({.at = {200, h + 200}, .z = 1});
    place<PullingDrone>({.at = {w / 2, h + 750}, .z = 1});
    place<Potion>({.at = {w / 2, h + 1000}, .amount = 0.6f});

    place<Fleet>({.at = {w - 100, h / 2 - 200}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w - 100, h / 2 + 150}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {100, h}, .z = -100});
    place<Fleet>({.at = {100, h - 300}, .z = -100});
    place<Fleet>({.at = {100, h + 300}, .z = -100});
    place<Turret>({Turret::onLeft, h / 2});
    place<Turret>({Turret::onRight, h + 500});

    // The ends are 1600 apart across and 400 along y. Their midpoint is {w / 2, h - 50}, exactly
    // where the beam starts.
    const Route sweep{{.to = {w / 2 - 800, h - 250}}, {.to = {w / 2 + 800, h + 150}}};
    place<Beam>({.at = {w / 2, h - 50}, .rotation = 160, .route = sweep, .z = 1});
    // These two share one y and come in from x = w and x = 0, so the gap lies between them.
    place<Beam>({.at = {w, h + 1300}, .z = 1});
    place<Beam>({.at = {0, h + 1300}, .z = 1});
}

} // namespace game
