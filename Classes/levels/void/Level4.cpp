// A tall zigzag, with a free coin magnet by the first asteroid.

#include "levels/Families.h"
#include "play/mechanics/Pickup.h"

namespace game {

DECLARE_LEVEL(Level4, 4);

Level4::Level4() : Level(4, voidRules()) {
    placeGates(h + 3000);
    placeCoins({w / 2 - 50, h / 2 - 200}, {w / 2 - 150, h + 500}, {w / 2 - 150, h + 1300}, {w / 2 + 150, h + 2400});

    addAsteroid({.at = {w - 220, bottom + 380}});
    addAsteroid({.at = {left + 200, h / 2 + 300}});
    addAsteroid({.at = {w - 220, h + 500}});
    addAsteroid({.at = {left + 200, h + 900}});
    addAsteroid({.at = {w - 220, h + 1500}});
    addAsteroid({.at = {left + 200, h + 1950}});
    addAsteroid({.at = {w / 2, h + 2500}});

    place<Pickup>({.at = {w / 2 + 150, 550}});
}

} // namespace game
