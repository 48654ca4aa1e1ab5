// The last climb: six ships, a cannon and two beacons.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"
#include "play/mechanics/Turret.h"

namespace game {

// Lays out a climb that ends at h + 2800, with a single asteroid on the way at h + 850. The cannon
// and the three ships told to fire left stand below h, while the other three ships, the beam, the
// snowballs and the alien wait above it.
DECLARE_LEVEL(Level189, 189);

Level189::Level189() : Level(189, lastSolarRules()) {
    placeGates(h + 2800);
    placeCoins({left + 250, h / 2 - 180}, {w / 2 + 50, h - 80}, {w / 2 + 100, h + 750}, {w / 2, h + 1650});

    addAsteroid({.at = {w / 2 + 200, h + 850}});
    for (const float y : {bottom + 450, h + 100, h + 2000})
        place<PullingDrone>({.at = {w / 2, y}, .tag = PullingDrone::plainTag, .z = 1});

    // These three stand right of the middle and fire left, across the way up. The three after them
    // leave .fires at its default.
    place<Fleet>({.at = {w / 2 + 300, h - 1000}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 300, h - 700}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 200, h - 400}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 - 100, h + 800}, .z = 1});
    place<Fleet>({.at = {w / 2 - 350, h + 800}, .z = 1});
    place<Fleet>({.at = {w / 2 - 250, h + 1700}, .z = 1});
    place<StoneCannon>({.y = h - 600});
    place<Turret>({Turret::onLeft, h - 200});
    place<Turret>({Turret::onRight, h + 2200});

    // Named once because the beam has to stand where its route begins. It shuttles 150 units to
    // the left and back, from w / 2 - 350 to w / 2 - 500, at one height.
    const Vec2 beamStart{w / 2 - 350, h + 500};
    place<Beam>({.at = beamStart, .route = shuttle(beamStart, {w / 2 - 500, beamStart.y}), .z = 1});
    for (const float x : {left + 100, left + 350, w - 350, w - 100})
        place<Frost>({.at = {x, h + 1300}});
    place<Aliens>({.aliens = {{.at = {left + 150, h + 2500}}}});
}

} // namespace game
