// A flask helps the hero between two beams that reach in from the sides.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/Potion.h"

namespace game {

DECLARE_LEVEL(Level81, 81);

Level81::Level81() : Level(81, solarRules()) {
    rules.exit.straightensHero = false;
    rules.beams.burstDelay = 0;

    placeGates(h + 1200);
    placeCoins({left + 150, h / 2 - 180}, {w / 2, h + 650}, {w - 50, h + 130}, {w / 2, h - 150});

    addAsteroid({.at = {w / 2 - 100, h / 2 - 200}});
    addAsteroid({.at = {w - 250, h + 100}, .reach = 3, .blocksTeleport = false});

    place<Potion>({.at = {w / 2, h / 2 + 180}, .amount = 0.5f, .z = 9});
    place<Beam>({.at = {w, h / 2 + 400}, .rotation = 10});
    place<Beam>({.at = {left, h / 2 + 600}, .rotation = 20});
    place<Mine>({.at = {left + 200, exitY() - 300}});
}

} // namespace game
