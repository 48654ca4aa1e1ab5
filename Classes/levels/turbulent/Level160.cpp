// A white hole fires the hero at a crystal; a beam and a sun guard the exit.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Lays out level 160 with the sun placed last, since its burst list needs the tags of the third
// asteroid and of the beam's radiation.
DECLARE_LEVEL(Level160, 160);

Level160::Level160() : Level(160, deepTurbulentRules()) {
    placeGates(h + 3200);
    place<SlowingField>({.at = {w / 2, h + 1700}});
    placeCoins({w / 2 + 150, h / 2 - 300}, {w / 2 + 100, h - 300}, {w / 2 + 100, h + 1060}, {w / 2 + 200, h + 2630});

    addAsteroid({.at = {w / 2, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 - 50, h + 1100}, .force = 3, .crystal = Crystal{10}});
    const Asteroid& third = addAsteroid({.at = {w / 2 + 50, h + 2200}, .force = 2});

    // The force {0, 13} has no sideways part. From (w / 2 - 100, h + 600) a straight flight rises
    // 500 to the crystal asteroid's height and passes 50 left of its centre, so shifting either
    // sideways changes the aim.
    place<HolePassage>(HolePassage::quick({w / 2 + 250, h / 2 + 400}, {w / 2 - 100, h + 600}, {.force = {0, 13}}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 500, h}));
    place<PullingPlanet>(PullingPlanet::shortRange({w + 600, h + 1000}));

    const Vec2 start{w / 2 + 300, h + 2700};
    const Beam& beam = place<Beam>({.at = start, .route = shuttle(start, {w / 2 - 300, start.y})});
    place<BlazingSun>({.at = {w / 2 - 280, h + 2900}, .burstsOn = {third.tag(), beam.radiation.tag()}});
}

} // namespace game
