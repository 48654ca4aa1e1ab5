#include "levels/turbulent/DeepTurbulence.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/SlowingField.h"

namespace game {

DECLARE_LEVEL(Level157, 157);

// The one way past the wall is a hole between two strong planets.
Level157::Level157() : Level(157, deepTurbulentRules()) {
    deep::placeGates(*this, h + 4200);
    placeCoins({w / 2 + 150, h / 2 - 300}, {w / 2, h - 100}, {w / 2 - 100, h + 2460}, {w / 2 - 200, h + 1430});

    deep::addAsteroid(*this, {.at = {w / 2, bottom + 450}, .force = 1.75f});
    deep::addAsteroid(*this, {.at = {w / 2, h + 1400}, .reach = 3, .force = 3, .crystal = Crystal{5}});
    const Asteroid& third = deep::addAsteroid(*this, {.at = {w / 2 + 50, h + 2500}, .reach = 3, .force = 2});
    const Asteroid& fourth = deep::addAsteroid(*this, {.at = {w / 2 - 250, h + 3200}, .force = 2});

    place<SlowingField>({.at = {w / 2, h + 2000}});
    place<FixedBarrier>(FixedBarrier::span(h + 900, w + 50, -50));
    place<HolePassage>(deep::passage({w / 2, h}, {w / 2 - 250, h + 1050}, {.force = {1, 1}}));
    place<PullingPlanet>(deep::planet({left - 600, h}, 0.8f));
    place<PullingPlanet>(deep::planet({w + 600, h}, 0.8f));

    const Vec2 start{w / 2 - 300, h + 2800};
    const Beam& beam =
        place<Beam>({.at = start, .rotation = 150, .route = shuttle(start, alongTrack(start, 30, w / 2 + 400))});
    place<BlazingSun>({.at = {w / 2 + 250, h + 3400}, .burstsOn = {third.tag(), fourth.tag(), beam.radiation.tag()}});
}

} // namespace game
