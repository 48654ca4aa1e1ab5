// The first bubble traps drift across the foot of a long zigzag.

#include "levels/Families.h"
#include "play/mechanics/DriftingTraps.h"

namespace game {

// Alternates asteroids between left and right, mostly 800 to 1000 apart, up to a last one in the
// middle 970 below the gates.
DECLARE_LEVEL(Level6, 6);

Level6::Level6() : Level(6, voidRules()) {
    rules.hero.bareBodiesFixSpin = false;

    placeGates(h + 6570);
    placeCoins({w / 2 - 100, h + 5500}, {w / 2 + 150, h + 4050}, {w / 2 + 50, h / 2 - 240}, {w / 2, h + 920});

    addAsteroid({.at = {w / 2, bottom + 380}});
    addAsteroid({.at = {left + 200, h / 2 + 500}});
    addAsteroid({.at = {w - 200, h + 400}});
    addAsteroid({.at = {left + 200, h + 1400}});
    addAsteroid({.at = {w - 200, h + 2300}});
    addAsteroid({.at = {left + 200, h + 3100}});
    addAsteroid({.at = {w - 200, h + 4000}});
    addAsteroid({.at = {left + 200, h + 4800}});
    addAsteroid({.at = {w / 2, h + 5600}});

    // Both traps belong to the start of the climb: one is 500 below the second asteroid, the other
    // 200 above the third.
    place<DriftingTraps>({.heights = {h / 2, h + 600}});
}

} // namespace game
