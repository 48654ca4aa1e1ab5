// A wall closes the level, and only the black hole leads past it.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Splits the climb at h + 400: the black hole lies below the wall at h - 300 and the white one
// above it at h + 650. The wall's height must stay between those two for the passage to lead
// across.
DECLARE_LEVEL(Level49, 49);

Level49::Level49() : Level(49, holeTurbulentRules()) {
    rules.pullOffset = {};

    const Gate& exit = placeGates(h + 1495);

    const Asteroid& first = addAsteroid({.at = {w / 2 + 100, bottom + 400}, .force = 1.75f});
    const Asteroid& second = addAsteroid({.at = {w / 2, h + 1050}, .reach = 3});

    const Vec2 half = first.size().centre();
    // The second coin takes its x from the first asteroid and its height from the second, so
    // moving either one moves it.
    placeCoins(first.position() + Vec2{half.x, half.x / 2}, {first.x(), second.y() + half.y},
               second.position() - Vec2{half.y / 2, half.y},
               exit.position() - Vec2{exit.width() / 4, 3 * exit.height()});

    place<FixedBarrier>(FixedBarrier::across(h + 400));
    place<HolePassage>(HolePassage::calm({w - 330, h - 300}, {w - 150, h + 650}, {{-2, 3}, 1}));
    place<PullingPlanet>({.at = {left - 550, h - 200}, .look = 1, .reach = 1.5f, .force = 0.75f});
}

} // namespace game
