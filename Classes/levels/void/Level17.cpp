// A single asteroid, and one throw through three beams that slide along long diagonals.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

// Gives the hero one asteroid near the bottom and three beams to pass before the exit at h + 1050.
// A small helper gives the beams the same tilt and delay, so they differ only in place and route.
DECLARE_LEVEL(Level17, 17);

Level17::Level17() : Level(17, beamVoidRules()) {
    placeGates(h + 1050);
    placeCoins({w - 230, h / 2 + 480}, {w - 420, h / 2 - 480}, {w - 420, h / 2 - 120}, {w / 2 + 70, h + 250});

    addAsteroid({.at = {w / 2 + 250, bottom + 380}, .picture = 2});

    const auto addBeam = [this](Vec2 at, const Route& route) {
        place<Beam>({.at = at, .rotation = -40, .route = route, .routeDelay = 1});
    };
    // All three routes end at this x on the right and at -230 on the left.
    const float farRight = w / 2 + 300 + Radiation::pictureWidth() / 2;
    addBeam({w / 2 - 280, h / 2 - 200}, shuttle({-230, 110}, {farRight, h / 2 + 370}, 5));
    addBeam({w / 2 + 280, h / 2 + 800}, shuttle({farRight, h / 2 + 1400}, {-230, 710}, 9));
    addBeam({w / 2, h / 2 + 300}, shuttle({farRight, h / 2 + 1100}, {-230, 410}, 8));
}

} // namespace game
