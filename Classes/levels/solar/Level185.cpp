// Two rows of snowballs, with heat balls between them to thaw on.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/Heat.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/Turret.h"

namespace game {

// Places two drones under fire from the right, then two asteroids with ice around them. The upper
// asteroid, at h + 1800, lies between the ice rows at h + 1200 and h + 2200. The hero has to pass
// both rows to reach the gates at h + 3000.
DECLARE_LEVEL(Level185, 185);

Level185::Level185() : Level(185, lastSolarRules()) {
    placeGates(h + 3000);
    placeCoins({left + 270, h / 2 - 180}, {w - 100, h - 200}, {w / 2 - 150, h + 1550}, {w / 2 - 30, h + 2450});

    addAsteroid({.at = {w / 2 + 200, h + 700}});
    addAsteroid({.at = {w / 2 - 200, h + 1800}, .reach = 3});
    place<PullingDrone>({.at = {w / 2, bottom + 450}, .tag = PullingDrone::plainTag, .z = 1});
    place<PullingDrone>({.at = {w / 2 + 150, h - 100}, .tag = PullingDrone::plainTag, .z = 1});

    place<Fleet>({.at = {w / 2 + 300, h - 1000}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 300, h - 600}, .fires = Fleet::leftward, .z = 1});
    place<Turret>({Turret::onLeft, h - 500});
    place<Beam>({.at = {w / 2 - 380, h + 200}, .z = 1});
    place<Aliens>({.aliens = {{.at = {left + 100, h + 600}}}});

    // Two rows of four make eight snowballs, in the same columns, with the middle left open in
    // both.
    for (const float y : {h + 1200, h + 2200})
        for (const float x : {left + 100, left + 350, w - 350, w - 100})
            place<Frost>({.at = {x, y}});
    // The heat is 200 above the lower row and on the left side, the side of the upper asteroid.
    for (const float x : {left + 200, left + 450})
        place<Heat>({.at = {x, h + 1400}});
    place<BlazingSun>({.at = {w / 2 + 300, h + 2600}});
}

} // namespace game
