// The one way past the wall is a hole between two strong planets.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Assembles level 157 and keeps references to two asteroids and the beam, because the sun placed
// last takes their tags for its burst list.
DECLARE_LEVEL(Level157, 157);

Level157::Level157() : Level(157, deepTurbulentRules()) {
    placeGates(h + 4200);
    place<SlowingField>({.at = {w / 2, h + 2000}});
    placeCoins({w / 2 + 150, h / 2 - 300}, {w / 2, h - 100}, {w / 2 - 100, h + 2460}, {w / 2 - 200, h + 1430});

    addAsteroid({.at = {w / 2, bottom + 450}, .force = 1.75f});
    addAsteroid({.at = {w / 2, h + 1400}, .reach = 3, .force = 3, .crystal = Crystal{5}});
    const Asteroid& third = addAsteroid({.at = {w / 2 + 50, h + 2500}, .reach = 3, .force = 2});
    const Asteroid& fourth = addAsteroid({.at = {w / 2 - 250, h + 3200}, .force = 2, .blocksTeleport = false});

    place<FixedBarrier>(FixedBarrier::span(h + 900, w + 50, -50));
    // The wall stands at h + 900, between the entry at h and the exit at h + 1050. The exit is
    // just 150 above it, so raising the wall means raising the exit too.
    place<HolePassage>(HolePassage::quick({w / 2, h}, {w / 2 - 250, h + 1050}, {.force = {1, 1}}));
    // Both planets share the black hole's height and the same 0.8f, so neither side is set up
    // stronger; change the two lines together.
    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h}, 0.8f));
    place<PullingPlanet>(PullingPlanet::shortRange({w + 600, h}, 0.8f));

    const Vec2 start{w / 2 - 300, h + 2800};
    const Beam& beam =
        place<Beam>({.at = start, .rotation = 150, .route = shuttle(start, alongTrack(start, 30, w / 2 + 400))});
    // Three tags are read here, so the asteroids and the beam must already be placed. The first
    // two asteroids are left out of the list.
    place<BlazingSun>({.at = {w / 2 + 250, h + 3400}, .burstsOn = {third.tag(), fourth.tag(), beam.radiation.tag()}});
}

} // namespace game
