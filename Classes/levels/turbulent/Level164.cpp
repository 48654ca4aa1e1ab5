// Two gentle crystals, two sweeping beams, and a hole that leads back to the start.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Builds level 164 with two beams made in one loop that share a right end at w / 2 + 600 but not a
// left end. Each left end lies 600 from the beam's own place, so the upper beam sweeps 1200, down
// to w / 2 - 600, and the lower one 900, down to w / 2 - 300.
DECLARE_LEVEL(Level164, 164);

Level164::Level164() : Level(164, deepTurbulentRules()) {
    placeGates(h + 2700);
    placeCoins({w / 2 - 50, h / 2 - 20}, {w / 2 + 100, h - 100}, {w / 2 - 150, h + 1000}, {w / 2 + 200, h + 2430});

    addAsteroid({.at = {w / 2, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 + 300, h / 2 + 500}, .reach = 3, .force = 3, .crystal = Crystal{2}});
    addAsteroid({.at = {w / 2 - 200, h + 600}, .reach = 3, .force = 2, .crystal = Crystal{3}});
    const Asteroid& fourth = addAsteroid({.at = {w / 2, h + 1800}, .force = 2, .blocksTeleport = false});

    // The exit sits directly under the first crystal asteroid, at the same w / 2 + 300 and 600
    // lower, so the upward throw of {0, 1} points at it.
    place<HolePassage>(
        HolePassage::quick({w / 2 - 300, h + 1100}, {w / 2 + 300, h / 2 - 100}, {.force = {0, 1}, .after = 1.1f}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h - 300}));
    place<PullingPlanet>(PullingPlanet::shortRange({w + 600, h + 1000}));

    // The beams are drawn just behind the planets.
    for (const Vec2 beam : {Vec2{w / 2, h + 1400}, Vec2{w / 2 + 300, h / 2 + 100}})
        place<Beam>({.at = beam, .route = {{{w / 2 + 600, beam.y}, 5}, {beam - Vec2{600, 0}, 5}}, .z = -1});
    place<BlazingSun>({.at = {w / 2 - 280, h + 2500}, .burstsOn = {fourth.tag(), GravityPlanet::usualTag}});
}

} // namespace game
