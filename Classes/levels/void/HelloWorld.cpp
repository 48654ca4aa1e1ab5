// The first swing: three asteroids in a zigzag, and nothing that can hurt.

#include "levels/Families.h"

namespace game {

// Sets up a short opening level by loosening the void family's rules and then placing gates, coins
// and three plain asteroids.
DECLARE_LEVEL(HelloWorld, 1);

HelloWorld::HelloWorld() : Level(1, voidRules()) {
    rules.backdrop = Backdrop::VoidGalaxy;
    rules.gates.exitZ = 1;
    if (tallPhone)
        rules.gates.entranceY = bottom + 37;
    // Assigns the whole group, so opening values left out here fall back to their defaults and not
    // to those of voidRules.
    rules.opening = {.tutorial = 1, .waits = OpeningRules::Wait::Nothing, .fanfare = false, .musicFadesIn = false};
    rules.exit.when = ExitRules::When::AfterContacts;
    rules.margins.aboveExit = 700;
    rules.drain = 10;
    rules.coinsSparkle = false;

    placeGates(h + 600);
    placeCoins({w / 2, h / 2 + 50}, {left + 90, h / 2 - 330}, {w - 110, h / 2 + 300}, {w / 2 - 50, h + 300});

    addAsteroid({.at = {left + 240, bottom + 380}});
    addAsteroid({.at = {w - 310, h - 300}});
    addAsteroid({.at = {left + 260, h + 200}});
}

} // namespace game
