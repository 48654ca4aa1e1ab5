// The first void hole, on a short zigzag.

#include "levels/Families.h"
#include "play/mechanics/RoamingVoid.h"

namespace game {

// Repeats the course of Level130, coins and gates included, with a roaming void in place of the
// darkness and a longer reach for the two middle asteroids.
DECLARE_LEVEL(Level137, 137);

Level137::Level137() : Level(137, darkVoidRules()) {
    rules.coinIconOpens = 138;

    placeGates(h + 1200);
    placeCoins({w / 2 - 350, h / 2 - 200}, {w / 2 + 50, h / 2 + 300}, {w / 2, h + 870}, {w / 2 - 90, h + 370});

    addAsteroid({.at = {w / 2 - 200, bottom + 450}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 200, bottom + 900}, .reach = 3});
    addAsteroid({.at = {w / 2 - 250, h + 200}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 700}});

    // Turns against the usual idle direction.
    place<RoamingVoid>({.turn = -Coupling::idleSpin});
}

} // namespace game
