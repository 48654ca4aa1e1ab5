// A hole leads past the first wall; the second leaves a gap on the left.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Sets out level 168 so that the hole passage crosses the lower wall, from h - 100 to h + 300,
// while the upper wall can be passed on the left.
DECLARE_LEVEL(Level168, 168);

Level168::Level168() : Level(168, deepTurbulentRules()) {
    placeGates(h + 2700);
    placeCoins({w / 2 - 50, h / 2 - 20}, {w / 2 + 150, h - 200}, {w / 2 + 100, h + 660}, {w / 2 - 100, h + 2430});

    addAsteroid({.at = {w / 2 + 50, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 - 100, h + 700}, .force = 3});
    const Asteroid& third = addAsteroid({.at = {w / 2 - 250, h + 1500}, .force = 2});

    place<FixedBarrier>(FixedBarrier::across(h + 100, 50));
    // The wall's left end is its centre minus halfLength: w + 40 - (w + 100) / 2 = w / 2 - 10. The
    // space left of that is open, and the third asteroid hangs in it at w / 2 - 250, at the wall's
    // own height.
    place<FixedBarrier>({.centre = {w + 40, h + 1500}, .halfLength = (w + 100) / 2});
    place<HolePassage>(HolePassage::quick({w / 2 + 200, h - 100}, {w / 2 + 300, h + 300}, {.force = {-1, 2}}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h - 200}, 0.8f, 1.6f));

    const Vec2 home{w / 2 - 600, h + 800};
    place<Beam>(
        {.at = {w / 2 - 600, h + 900}, .rotation = 150, .route = shuttle(home, alongTrack(home, 30, w / 2 - 100))});
    place<BlazingSun>({.at = {w / 2 + 280, h + 2100}, .burstsOn = {third.tag()}});
}

} // namespace game
