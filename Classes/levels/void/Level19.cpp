// Three upright beams rise and fall like pistons.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

// Sets three beams upright beside three asteroids. The outer two share a helper and travel 500 up
// from where they stand, while the middle one has a route of its own.
DECLARE_LEVEL(Level19, 19);

Level19::Level19() : Level(19, beamVoidRules()) {
    placeGates(h + 1050);
    placeCoins({w - 60, h / 2 - 280}, {w / 2 + 220, h + 300}, {w / 2 - 100, h - 150}, {w / 2 + 50, h + 750});

    addAsteroid({.at = {w / 2 + 250, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2 + 250, h + 500}, .picture = 2});
    addAsteroid({.at = {left + 200, h - 200}, .picture = 2});

    const auto addPiston = [this](Vec2 at, float seconds) {
        place<Beam>({.at = at, .rotation = 90, .route = shuttle(at, at + Vec2{0, 500}, seconds, 2)});
    };
    addPiston({w / 2 - 280, h / 2 - 500}, 3);
    addPiston({w / 2 + 280, h / 2 + 500}, 7);

    const Vec2 middle{w / 2, h};
    const Vec2 stroke{0, 750};
    // Unlike the outer beams, this one goes 750 both above and below its start. The last leg ends
    // at middle, so a repeat joins on without a jump.
    const Route upAndDown{{middle + stroke, 4}, {middle, 4}, {middle - stroke, 4}, {middle, 4}};
    place<Beam>({.at = middle, .rotation = 90, .route = upAndDown});
}

} // namespace game
