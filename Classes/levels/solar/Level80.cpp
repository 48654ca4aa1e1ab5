// Here the flask is a trap: a hero that it has shrunk is lost.

#include "levels/Families.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/Potion.h"

namespace game {

DECLARE_LEVEL(Level80, 80);

Level80::Level80() : Level(80, solarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 800);
    placeCoins({left + 70, h / 2 - 180}, {w / 2 - 350, h + 150}, {w / 2 - 50, h / 2 + 500}, {w / 2, h + 550});

    addAsteroid({.at = {240, bottom + 400}});
    addAsteroid({.at = {280, h + 250}, .reach = 3});

    place<Mine>({.at = {w - 250, h + 200}, .z = 1});
    place<Potion>({.at = {w - 300, h - 100}, .z = 9});

    // In single precision, 0.8 less the flask's 0.6 falls just short of this.
    constexpr float leastViableScale = 0.2f;
    place<OneOff>({.earlyTick = [this] {
        if (hero.scaleY() < leastViableScale)
            ending.lose(rules.ending.lostPanelDelay);
    }});
}

} // namespace game
