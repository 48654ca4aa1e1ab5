// A beam slides along its own length across the way; the black hole beside it is a short cut.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

DECLARE_LEVEL(Level32, 32);

Level32::Level32() : Level(32, stillRockVoidRules()) {
    rules.ending.worldAfterBurst = EndingRules::WorldAfterBurst::Stops; // After the rock's blow too.
    rules.hero.shieldSpin = Coupling::idleSpin;

    placeGates(h + 1470);
    placeCoins({w / 2 - 250, h + 750}, {w / 2 - 150, h / 2 + 350}, {w / 2, h + 1200}, {w / 2 + 150, h - 280});

    addAsteroid({.at = {w / 2 - 200, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2 + 350, h + 300}, .picture = 2});
    addAsteroid({.at = {w / 2 - 250, h - 200}, .picture = 2});
    addAsteroid({.at = {w / 2 - 150, h + 900}, .picture = 2});
    addAsteroid({.at = {w / 2 - 230, h + 5100}, .picture = 2}); // Far beyond the exit.

    place<Beam>({.at = {w / 2, h + 300}, .rotation = -25});
    place<Beam>(
        {.at = {w / 2, h}, .rotation = 45, .route = {{{w, h - w / 2}, 5}, {{0, h + w / 2}, 5}, {{w / 2, h}, 5}}});
    place<ThrownRock>({.spin = Coupling::idleSpin});

    place<HolePassage>({.black = {w - 100, h - 200},
                        .white = {w - w / 16, h + 1100},
                        .push = {{-1, -0.5f}, 1},
                        .rearms = HolePassage::Rearms::AtExit,
                        .blackZ = 1});
}

} // namespace game
