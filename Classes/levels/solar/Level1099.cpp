// Two aliens with fast lasers flank a field of rocks. No menu leads here; it counts as level 109.

#include "levels/Families.h"
#include "objects/RockBelt.h"
#include "play/mechanics/Aliens.h"

namespace game {

DECLARE_LEVEL(Level1099, 1099);

Level1099::Level1099() : Level(109, longSolarRules()) {
    // Its gates keep their size on a tall phone, and the exit's far side stays on the exit, which centres itself.
    rules.gates.scale = 1;
    rules.gates.sliceX = view().visibleArea().centre().x;
    rules.gates.heroZ = 0;
    rules.opening.fixedPan = {.height = 4000, .seconds = 5};
    rules.ending.lostPanelDelay = 0;
    rules.ending.burnPanelDelay = 0;

    placeGates(4000);
    placeCoins({left + 70, h / 2 - 180}, {w / 2, h + 550}, {w / 2, h + 130}, {w - 30, h + 150});

    addAsteroid({.at = {left + 240, bottom + 560}, .turn = -0.25f, .heroSpin = -50});
    addAsteroid({.at = {w - 340, 2180}, .force = 2});

    std::vector<Actor*> rocks;
    for (const float y : {1000.0f, 2000.0f}) {
        auto& belt = stage.add<RockBelt>(world, Vec2{(w - left) / 2 - (tallPhone ? 100.0f : 200.0f), y}, 5, 10);
        belt.setZ(999);
        std::ranges::copy(belt.getAllObjects(), std::back_inserter(rocks));
    }
    const float inset = tallPhone ? 0 : 100;
    place<Aliens>(
        {.aliens = {{{left + inset, 1533}, AlienType::FastHunter}, {{w - inset, 1533}, AlienType::FastHunter}},
         .blockers = rocks,
         .z = -1});
}

} // namespace game
