// A beam stabs in from the right, below a wall that only the hole leads past.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Composes level 165 so that the hole passage crosses the wall and its throw points towards the
// crystal asteroid above.
DECLARE_LEVEL(Level165, 165);

Level165::Level165() : Level(165, deepTurbulentRules()) {
    placeGates(h + 3100);
    place<SlowingField>({.at = {w / 2, h + 2200}, .z = -1});
    placeCoins({w - 80, h / 2 - 300}, {w / 2 + 100, h + 600}, {w / 2 + 100, h + 1460}, {w / 2 - 200, h + 2730});

    addAsteroid({.at = {w / 2 + 200, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 + 200, h + 500}, .force = 3});
    const Asteroid& third = addAsteroid({.at = {w / 2 + 150, h + 1600}, .force = 2, .crystal = Crystal{5}});

    place<FixedBarrier>(FixedBarrier::across(h + 1000, 50));
    // The wall at h + 1000 lies 200 above the entry and 200 below the exit. Along {2, 2} the hero
    // gains 400 both ways and reaches the crystal asteroid's height at w / 2 + 100, 50 left of its
    // centre.
    place<HolePassage>(HolePassage::quick({w / 2 + 300, h + 800}, {w / 2 - 300, h + 1200}, {.force = {2, 2}}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h - 200}));

    const Vec2 home{w + 200, h - 550};
    // The route is built from home, 400 below the place where the beam is put, so moving one does
    // not move the other. Its ends are w / 2 + 200 apart sideways.
    place<Beam>({.at = {w + 200, h - 150}, .rotation = 45, .route = shuttle(home, alongTrack(home, -45, w / 2), 5)});
    place<BlazingSun>({.at = {w / 2 + 280, h + 2700}, .burstsOn = {third.tag()}});
}

} // namespace game
