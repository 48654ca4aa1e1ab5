// Two walls with a narrow gap each. The upper black hole is a setback: both lead to the same white hole.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

DECLARE_LEVEL(Level25, 25);

Level25::Level25() : Level(25, holeVoidRules()) {
    placeGates(h + 1080);
    placeCoins({w / 2 + 20, h + 400}, {w - 90, h / 2 + 430}, {w / 2, h / 2 - 440}, {w / 2 + 80, h / 2 + 160});

    addAsteroid({.at = {w - 200, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w - 200, h - 40}, .picture = 2});
    addAsteroid({.at = {w / 2 - 50, h + 580}, .picture = 2});

    // The walls are drawn over the coins.
    const auto wall = [this](Vec2 centre, float halfLength, float streamX) {
        FixedBarrier::Def def = FixedBarrier::flat(centre, halfLength, streamX);
        def.z = 2;
        place<FixedBarrier>(def);
    };
    wall({192, h + 300}, (w + 100) / 4, w / 2 - 50);
    wall({w + 270, h + 300}, w / 2, w - 200);
    wall({w + 40, h / 2 + 100}, w / 4, w / 2 + 300);
    wall({288, h / 2 + 100}, w / 4, w / 2 + 30);

    const auto hole = [this](Vec2 black, HolePassage::BlocksTeleport blocks) {
        place<HolePassage>({.black = black,
                            .white = {left + 200, h - 100},
                            .push = {{3, 0}, 1},
                            .rearms = HolePassage::Rearms::AtExit,
                            .blocksTeleport = blocks,
                            .blackZ = -100});
    };
    hole({w - 250, h / 2 + 250}, HolePassage::BlocksTeleport::Black);
    hole({w - 100, h + 600}, HolePassage::BlocksTeleport::Neither);
}

} // namespace game
