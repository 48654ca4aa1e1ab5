// Three beams that linger and then dart.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

// Places four asteroids and three tilted beams that shuttle on slanted tracks, with a separate
// pace for each beam. The beams' places are named first because the routes start or end relative
// to them.
DECLARE_LEVEL(Level16, 16);

Level16::Level16() : Level(16, beamVoidRules()) {
    rules.hero.teleportStops = false;

    placeGates(h + 1050);
    placeCoins({w - 60, h + 800}, {w / 2, h / 2 - 400}, {w / 2 - 330, h / 2 + 120}, {260, h + 270});

    addAsteroid({.at = {w / 2 + 250, bottom + 380}, .picture = 2});
    addAsteroid({.at = {left + 200, h / 2 + 300}, .picture = 2});
    addAsteroid({.at = {w / 2 - 350, h + 300}, .picture = 2});
    addAsteroid({.at = {w - 150, h + 600}, .picture = 2});

    const Vec2 low{w / 2 - 280, h / 2 - 200};
    const Vec2 middle{w / 2 - 280, h / 2 + 650};
    const Vec2 high{w / 2 + 300, h + 200};
    place<Beam>({.at = low, .rotation = -45, .route = shuttle({670, 892}, low - Vec2{200, 200}, 5, 5)});
    place<Beam>(
        {.at = middle, .rotation = 30, .route = shuttle(middle, alongTrack({0, 1487.47f}, -30, w - 230), 7, 7)});
    // Rotation and track angle have opposite signs, here -25 with 25 and above 30 with -30, so
    // change them together.
    place<Beam>({.at = high, .rotation = -25, .route = shuttle(high, alongTrack({0, 1299.596f}, 25, 230), 4, 2)});
}

} // namespace game
