// One wall, and a black hole near the start that works only once.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Puts two asteroids below a wall at h / 2 + 500 and a third above it, with the exit at h + 950.
// The hole joins the two parts, from beside the first asteroid to h + 450.
DECLARE_LEVEL(Level22, 22);

Level22::Level22() : Level(22, holeVoidRules()) {
    rules.drain = 8;

    placeGates(h + 950);
    placeCoins({w / 2, h + 300}, {left + 100, h / 2 - 370}, {w / 2 - 250, h / 2 + 350}, {w / 2 + 70, h / 2 - 300});

    addAsteroid({.at = {left + 220, bottom + 380}, .picture = 2});
    addAsteroid({.at = {left + 220, h / 2 + 200}, .picture = 2});
    addAsteroid({.at = {w / 2 + 30, h / 2 + 830}, .picture = 2});

    place<FixedBarrier>(FixedBarrier::across(h / 2 + 500).underHero());

    // The push goes down and to the right, back towards the third asteroid rather than up to the
    // exit.
    place<HolePassage>({.black = {w - 200, bottom + 350},
                        .white = {left + 200, h + 450},
                        .push = {{3, -3}},
                        .rearms = HolePassage::Rearms::Never,
                        .blocksTeleport = HolePassage::BlocksTeleport::Black,
                        .blackZ = -100});
}

} // namespace game
