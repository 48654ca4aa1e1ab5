// Nothing but flasks. A hero that takes both red ones in a row shrinks away.

#include "levels/Families.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/Potion.h"

namespace game {

// Places three asteroids with flasks between them, and adds one check that ends the game when the
// hero is too small. The flasks change the hero's size, and the check reads that size after a
// step.
DECLARE_LEVEL(Level175, 175);

Level175::Level175() : Level(175, innerSolarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 1300);
    placeCoins({left + 380, h / 2 - 180}, {w / 2 - 230, h / 2 + 650}, {w / 2 + 100, h + 750}, {w / 2, h + 350});

    addAsteroid({.at = {w / 2 + 150, bottom + 450}});
    addAsteroid({.at = {w / 2 - 300, h + 100}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 900}, .reach = 3});

    place<Potion>({.at = {w / 2 - 90, h / 2 + 400}, .amount = 0.4f});
    place<Potion>({.at = {w / 2 + 90, h / 2 + 200}, .amount = 0.4f});
    place<Potion>({.at = {w / 2 + 90, h + 400}, .kind = Potion::Kind::Grows, .amount = 0.4f});

    // The smaller axis decides: scales of 0.5 and 0.19 lose, while 0.2 on both does not. The delay
    // is read from the rules when the hero loses, not here.
    place<OneOff>({.afterStep = [this] {
        if (std::min(hero.scaleX(), hero.scaleY()) < 0.2f)
            ending.lose(rules.ending.lostPanelDelay);
    }});
}

} // namespace game
