// One crystal flings the hero up an avenue of exploding planets.

#include "levels/Families.h"
#include "play/mechanics/Mine.h"

namespace game {

DECLARE_LEVEL(Level73, 73);

Level73::Level73() : Level(73, solarRules()) {
    rules.gates.sliceZ = -2;

    placeGates(h + 1200);
    placeCoins({w / 2 + 100, h / 2 + 100}, {w / 2 - 150, h + 800}, {w / 2, h + 130}, {w / 2, h + 550});

    addAsteroid({.at = {w / 2, bottom + 430}, .picture = 3, .crystal = Crystal{4, Crystal::Flings::OnTouch}});

    for (const float y : {h / 2 + 200, h - 150, h + 250})
        for (const float x : {left + 200, w - 120})
            place<Mine>({.at = {x, y}});
}

} // namespace game
