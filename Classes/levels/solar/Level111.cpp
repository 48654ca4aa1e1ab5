// The first fleet, and a belt of rocks to hide behind.

#include "levels/Families.h"
#include "objects/RockBelt.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Springboard.h"

namespace game {

// Lays out level 111 in its constructor: rules, gates, coins and asteroids, then a springboard, a
// beam and a fleet. The rock belt is built before the fleet, because the fleet takes the belt's
// objects as its blockers.
DECLARE_LEVEL(Level111, 111);

Level111::Level111() : Level(111, solarRules()) {
    rules.opening.tutorial = 13;

    placeGates(h + 1500);
    placeCoins({w / 2 - 100, h / 2 - 180}, {150, h / 2 + 400}, {w / 2 - 250, h + 130}, {w / 2, 2 * h - 300});

    addAsteroid({.at = {w / 2 + 100, h / 2 - 200}});
    addAsteroid({.at = {w / 2 - 150, h + 200}});

    place<Springboard>({.at = {left, h / 2 + 300}, .boost = 1.5f});
    // Named once because it is both the beam's place and the first end of its route.
    const Vec2 beam{0, 2 * h - 400};
    place<Beam>({.at = beam, .route = shuttle(beam, {w / 2 - 200, beam.y}), .z = 1});

    auto& belt = stage.add<RockBelt>(world, Vec2{w / 2 + 100, h}, 2, 8);
    belt.setZ(-1999);
    place<Fleet>({.at = {w - 100, h / 2}, .fires = Fleet::leftward, .blockers = belt.getAllObjects(), .z = -1999});
}

} // namespace game
