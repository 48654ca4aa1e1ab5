// The longest climb, through two rows of ice and heat.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/Heat.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/Springboard.h"

namespace game {

// Places a climb of 4300 above h, with three asteroids and one drone as its stops. Most heights
// follow h, but the two springboards and the alien's topY are plain numbers. A change to h
// therefore moves the rest of the level and not these.
DECLARE_LEVEL(Level180, 180);

Level180::Level180() : Level(180, innerSolarRules()) {
    placeGates(h + 4300);
    placeCoins({left + 330, h / 2 - 180}, {w - 80, h - 100}, {w / 2 + 150, h + 650}, {w / 2 - 30, h + 2950});

    addAsteroid({.at = {w / 2, bottom + 450}, .heroSpin = -50, .mirrored = true});
    addAsteroid({.at = {w / 2, h + 600}, .reach = 3});
    addAsteroid({.at = {w / 2 - 200, h + 3200}, .reach = 3});
    place<PullingDrone>({.at = {w / 2 + 100, h + 2150}, .tag = PullingDrone::plainTag, .z = 1});

    place<Aliens>({.aliens = {{.at = {w / 2 - 100, h - 200}, .topY = 4000}}});
    place<Fleet>({.at = {w / 2 + 350, h + 500}, .fires = Fleet::leftward, .z = 1});
    // The heights 1278.5 and 1733 are absolute, so check both springboards against their
    // neighbours whenever the layout moves.
    place<Springboard>({.at = {w, 1278.5f}, .knocks = false});
    place<Springboard>({.at = {left, 1733}, .look = 2, .knocks = false});

    for (const float x : {left + 100, left + 350, w - 350, w - 100})
        place<Frost>({.at = {x, h + 1400}});
    // This row takes the same four columns as the one 300 below, with heat and ice in turn: heat
    // at left + 100, ice at left + 350, heat at w - 350, ice at w - 100. The two loops together
    // fill the row, so a column moved in one may collide with the other.
    for (const float x : {left + 350, w - 100})
        place<Frost>({.at = {x, h + 1700}});
    for (const float x : {left + 100, w - 350})
        place<Heat>({.at = {x, h + 1700}});

    place<Mine>({.at = {w / 2 - 90, h + 2700}, .z = 1});
    place<Mine>({.at = {w / 2 - 300, h + 2550}, .z = 1});
    place<Beam>({.at = {w / 2 + 380, h + 3400}, .rotation = 60, .z = 1});
    place<BlazingSun>({.at = {w / 2 - 190, h + 3800}});
}

} // namespace game
