// Two asteroids aim the hero at a black hole, which shoots it towards the exit.

#include "levels/Families.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Leads from two low asteroids to a passage that starts at h + 250. The coins hang on both
// asteroids and the exit, so those must be placed before them.
DECLARE_LEVEL(Level48, 48);

Level48::Level48() : Level(48, holeTurbulentRules()) {
    rules.pullOffset = {};

    const Gate& exit = placeGates(h + 2000);

    const Asteroid& first = addAsteroid({.at = {w / 2 + 100, bottom + 400}, .force = 1.75f});
    const Asteroid& second = addAsteroid({.at = {w - 250, h - 400}, .reach = 3, .force = 3.5f});

    const Vec2 half = first.size().centre();
    // The first coin uses half.x for both axes, which puts it on a diagonal: an asteroid 300 wide
    // gives 75 to the right and 75 up.
    placeCoins(first.position() + Vec2{half.x / 2, half.x / 2}, second.position() + Vec2{0, half.y},
               second.position() - Vec2{half.y / 2, half.y}, {w / 2 + 50, exit.y() - 3 * exit.height()});

    place<HolePassage>(HolePassage::calm({w / 2 + 50, h + 250}, {w / 2 - 50, h + 900}, {{0.5f, 3}}));
    place<PullingPlanet>({.at = {left - 550, h}, .look = 1, .reach = 1.5f, .force = 0.75f});
}

} // namespace game
