// An alien fires from below while a beam slides in from the upper right.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"

namespace game {

DECLARE_LEVEL(Level95, 95);

Level95::Level95() : Level(95, solarRules()) {
    rules.beams.burstDelay = 0;

    placeGates(h + 800);
    placeCoins({left + 70, h / 2 - 180}, {80, h / 2 + 900}, {w - 50, h - 420}, {w / 2, h + 550});

    addAsteroid({.at = {240, bottom + 400}});
    addAsteroid({.at = {w - 220, h - 420}});
    addAsteroid({.at = {240, h / 2 + 900}});

    const Vec2 home{w + 150, h + 500};
    place<Beam>({.at = home, .rotation = 310, .route = shuttleAlong(home, 50, w / 2, 3), .z = 1});
    place<Aliens>({.aliens = {{.at = {left + 200, h / 2 + 150}}}});
}

} // namespace game
