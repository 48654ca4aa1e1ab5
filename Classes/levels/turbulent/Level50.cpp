// A gap between two walls and two planets, with the black hole right behind it.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Narrows the way at h - 200, where both walls and both planets stand, and sets the black hole 200
// higher. The white hole follows at h + 750, still 300 below the second asteroid.
DECLARE_LEVEL(Level50, 50);

Level50::Level50() : Level(50, holeTurbulentRules()) {
    rules.pullOffset = {};

    placeGates(h + 1495);

    const Asteroid& first = addAsteroid({.at = {w / 2 + 130, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2, h + 1050}, .reach = 3});

    // Half the first asteroid's size also sets the last coin's height: if the asteroid is 300
    // tall, that coin hangs 150 straight below the black hole.
    const Vec2 half = first.size().centre();
    placeCoins(first.position() + Vec2{-half.x / 2, half.x / 2}, first.position() - Vec2{0, half.y},
               {left + 400, h - 300}, {left + 350, h - half.y});

    place<FixedBarrier>(FixedBarrier::flat({32, h - 200}, w / 4, w / 2 - 200));
    place<FixedBarrier>(FixedBarrier::flat({w + 190, h - 200}, w / 2, w / 2 + 200));
    place<HolePassage>(HolePassage::calm({left + 350, h}, {w / 2 + 200, h + 750}, {{-0.5f, 1}, 1}));
    place<PullingPlanet>({.at = {left - 600, h - 200}, .look = 1, .reach = 1.5f});
    place<PullingPlanet>({.at = {w + 600, h - 200}, .look = 1, .reach = 1.5f, .force = 0.3f});
}

} // namespace game
