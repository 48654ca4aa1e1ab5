// A zigzag of two chutes leads to the hole under a wall.

#include "levels/Families.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Builds level 158 as a climb through two pairs of parallel walls to a hole passage that crosses
// the full wall at h + 1100.
DECLARE_LEVEL(Level158, 158);

Level158::Level158() : Level(158, deepTurbulentRules()) {
    placeGates(h + 3200);
    place<SlowingField>({.at = {w / 2, h + 2500}});
    placeCoins({w - 50, h / 2 - 300}, {w / 2 + 100, h - 200}, {w / 2 - 200, h + 860}, {w / 2 + 100, h + 1930});

    // The asteroid is placed at w / 2, midway along a route that spans 400, from w / 2 - 200 to w
    // / 2 + 200.
    addAsteroid({.at = {w / 2, bottom + 400},
                 .force = 1.75f,
                 .heroSpin = -50,
                 .mirrored = true,
                 .route = shuttle({w / 2 - 200, bottom + 400}, {w / 2 + 200, bottom + 400}, 6)});
    addAsteroid({.at = {w / 2 + 300, h + 250}, .force = 3});
    addAsteroid({.at = {w / 2, h + 1500}, .force = 2, .crystal = Crystal{50}});

    const float halfLength = (w + 200) / 4;
    // A straight wall looks the same after half a turn, so -220 equals -40. The lower pair stands
    // at 50, exactly 90 degrees from that, which makes the chutes meet at right angles. Keep each
    // pair at one angle, or its walls stop being parallel.
    place<FixedBarrier>({.centre = {w / 2, h + 780}, .halfLength = halfLength, .angle = -220});
    place<FixedBarrier>({.centre = {w / 2 - 100, h + 550}, .halfLength = halfLength, .angle = -220});
    place<FixedBarrier>({.centre = {w / 2 + 80, h / 2 + 300}, .halfLength = halfLength, .angle = 50});
    place<FixedBarrier>({.centre = {w / 2 - 180, h / 2 + 400}, .halfLength = halfLength, .angle = 50});
    place<FixedBarrier>(FixedBarrier::across(h + 1100));

    place<HolePassage>(HolePassage::quick({w / 2 - 300, h + 900}, {w / 2 + 350, h + 1250}, {.force = {-1, 1}}));
    place<BlazingSun>({.at = {w / 2 + 310, h + 2000}});
}

} // namespace game
