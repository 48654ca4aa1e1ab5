// A black hole on either side; the left one comes out under a slanted wall.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Sets a wall at h - 100 between two black holes and their white ones, so a hole is the way past
// it. Both pairs climb from h / 2 + 300 to h + 50 and push towards the middle, one from each side.
DECLARE_LEVEL(Level28, 28);

Level28::Level28() : Level(28, holeVoidRules()) {
    rules.gates.exitZ = 999;
    rules.drain = 8;

    placeGates(h + 1080);
    placeCoins({left + 340, h / 2 - 200}, {w / 2 + 200, h / 2 + 100}, {w / 2 - 50, h + 300}, {w / 2, h + 750});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 450}, .picture = 2});

    place<FixedBarrier>(FixedBarrier::across(h - 100, 50).underHero());
    // At 140 degrees the wall falls to the right. Pictures turn the opposite way from bodies, as
    // in Actor::sync, so its stream takes -140; change the two together.
    place<FixedBarrier>(FixedBarrier::Def{.centre = {192, h + 230},
                                          .halfLength = w / 2,
                                          .angle = 140,
                                          .stream = {{.from = {w / 2 + 100, h - 100}, .rotation = -140}}}
                            .underHero());

    place<HolePassage>(
        {.black = {w - 250, h / 2 + 300}, .white = {w - 150, h + 50}, .push = {{-2, 1}, 1}, .blackZ = 1});
    place<HolePassage>(
        {.black = {left + 200, h / 2 + 300}, .white = {left + 120, h + 50}, .push = {{2, 1}, 1}, .blackZ = 1});
}

} // namespace game
