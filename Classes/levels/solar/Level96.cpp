// A crystal flings the hero through a slowing field and past an alien.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/SlowingField.h"

namespace game {

DECLARE_LEVEL(Level96, 96);

Level96::Level96() : Level(96, solarRules()) {
    placeGates(h + 800);
    placeCoins({w / 2 - 300, h / 2 - 180}, {w - 150, h + 200}, {w / 2 + 50, h / 2 + 380}, {w / 2 - 50, h + 600});

    addAsteroid({.at = {w / 2 - 100, h / 2 - 200}, .picture = 3, .crystal = Crystal{3, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {w - 300, h + 300}, .reach = 3});

    place<SlowingField>(SlowingField::stripAt({w / 2, h / 2 + 130}));
    place<Aliens>({.aliens = {{.at = {left + 200, h - 150}}}});
}

} // namespace game
