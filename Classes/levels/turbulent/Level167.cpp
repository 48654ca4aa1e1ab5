// Two flings, each through a field and between a pair of planets.

#include "levels/Families.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Builds level 167 as two similar stages and lets the sun recognise the later pair of planets by a
// tag they share.
DECLARE_LEVEL(Level167, 167);

Level167::Level167() : Level(167, deepTurbulentRules()) {
    placeGates(h + 3400);
    place<SlowingField>({.at = {w / 2, h + 400}, .z = -1});
    place<SlowingField>({.at = {w / 2, h + 2400}, .z = -1});
    placeCoins({w / 2 - 200, h / 2 - 300}, {w / 2 + 100, h + 600}, {w / 2 + 100, h + 1060}, {w / 2 + 20, h + 2430});

    addAsteroid({.at = {w / 2, bottom + 400}, .force = 1.75f, .crystal = Crystal{6}});
    addAsteroid({.at = {w / 2, h + 1000}, .reach = 3, .force = 3, .crystal = Crystal{6}});

    // The tag is drawn once, outside the loop, so both planets at h + 1400 get the same one.
    // Drawing it inside would give each side its own, and a single list entry could not cover
    // both.
    const int upperPlanets = freshTag();
    for (const float x : {left - 600, w + 600}) {
        place<PullingPlanet>(PullingPlanet::shortRange({x, h - 200}, 0.6f));
        // This tag replaces the planet's earlier one, which keeps the pair at h - 200 out of the
        // sun's list.
        place<PullingPlanet>(PullingPlanet::shortRange({x, h + 1400}, 0.6f)).planet.setTag(upperPlanets);
    }
    place<BlazingSun>({.at = {w / 2 + 280, h + 3000}, .burstsOn = {upperPlanets}});
}

} // namespace game
