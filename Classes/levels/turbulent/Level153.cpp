// Two violent crystals, each below a field, with a slanted chute between them.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Arranges level 153 around a chute: the hole's exit at h + 1050 lies lower than the centres of
// both chute walls, so the passage does not skip the chute.
DECLARE_LEVEL(Level153, 153);

Level153::Level153() : Level(153, deepTurbulentRules()) {
    placeGates(h + 4200);
    place<SlowingField>({.at = {w / 2, h + 300}});
    place<SlowingField>({.at = {w / 2, h + 3800}});
    placeCoins({w - 50, h / 2 + 300}, {w / 2 - 200, h + 600}, {w / 2 - 200, h + 1430}, {w / 2 + 100, h + 3060});

    addAsteroid({.at = {w / 2, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 + 250, h / 2 + 400}, .reach = 3, .force = 3, .crystal = Crystal{50}});
    const Vec2 lift{w / 2 - 250, h + 1900};
    // The route runs from h + 1800 to h + 2800, so its top end stays 200 below the crystal
    // asteroid at h + 3000.
    addAsteroid({.at = lift, .force = 2, .route = {{lift - Vec2{0, 100}, 6}, {lift + Vec2{0, 900}, 6}}});
    addAsteroid({.at = {w / 2, h + 3000}, .force = 2, .crystal = Crystal{50}, .blocksTeleport = false});

    // Both walls share one angle and length and are therefore parallel. The second centre is 100
    // further left and 190 lower, and this offset sets the chute's width. A halfLength of (w +
    // 200) / 4 makes each wall w / 2 + 100 long.
    place<FixedBarrier>({.centre = {w / 2 + 50, h + 1380}, .halfLength = (w + 200) / 4, .angle = -220});
    place<FixedBarrier>({.centre = {w / 2 - 50, h + 1190}, .halfLength = (w + 200) / 4, .angle = -220});
    place<HolePassage>(HolePassage::quick({w / 2 - 250, h + 700}, {w / 2 + 350, h + 1050}, {.force = {-3, 0}}));
    place<BlazingSun>({.at = {w / 2 + 310, h + 4000}});
    place<Beam>({.at = {w / 2 + 300, h + 1800}});
}

} // namespace game
