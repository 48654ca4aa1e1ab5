// One beam, between the second asteroid and the third.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

// Builds a zigzag of five asteroids on the beam rules, changing just what the world does after a
// burst.
DECLARE_LEVEL(Level12, 12);

Level12::Level12() : Level(12, beamVoidRules()) {
    rules.ending.worldAfterBurst = EndingRules::WorldAfterBurst::Runs;

    placeGates(h + 1470);
    placeCoins({90, h / 2 - 280}, {150, h / 2 + 580}, {300, h + 345}, {w - 100, h / 2 + 50});

    addAsteroid({.at = {left + 230, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w - 230, h / 2 + 100}, .picture = 2});
    addAsteroid({.at = {left + 240, h}, .picture = 2});
    addAsteroid({.at = {left + 240, h + 700}, .picture = 2});
    addAsteroid({.at = {w - 230, h + 1100}, .picture = 2});

    // With h above 600 this height falls between the second asteroid, at h / 2 + 100, and the
    // third, at h.
    place<Beam>({.at = {w - 300, h - 200}, .rotation = -25});
}

} // namespace game
