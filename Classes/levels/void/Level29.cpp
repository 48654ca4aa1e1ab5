// Three storeys: a gap leads to the first black holes, and one more black hole to the top.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Stacks three storeys, parted by lowerWall and upperWall, with hole passages as the links between
// them. Either of the two lower black holes brings the hero to the same point in the middle
// storey, and the hole on the far side of that storey leads on past upperWall.
DECLARE_LEVEL(Level29, 29);

Level29::Level29() : Level(29, holeVoidRules()) {
    rules.gates.exitZ = 999;
    rules.opening.fanfareOnlyOnSkip = false;

    const float lowerWall = h + h / 16;
    // Holes and an asteroid are measured from these two heights. With h at 1600 the walls are at
    // 1700 and 2300, the shared exit at 1900 and the last white hole at 2600.
    const float upperWall = h + h / 4 + 300;

    placeGates(h + h / 2 + 980);
    placeCoins({w - 250, h / 2 + 270}, {w / 2, h + 500}, {w / 2, h / 2}, {w / 2 - 150, h + 900});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2, .drain = 20, .force = 1.75f});
    addAsteroid({.at = {w / 2, upperWall - 330}, .picture = 2});
    addAsteroid({.at = {w / 2 - 240, h + 3 * h / 4}, .picture = 2, .tag = 2});

    // The two spans start 150 to either side of w / 2 and run outwards, which leaves an opening
    // 300 wide.
    place<FixedBarrier>(FixedBarrier::span(h / 2 + 50, w / 2 + 150, 3 * w / 2 + 150).underHero());
    place<FixedBarrier>(FixedBarrier::span(h / 2 + 50, w / 2 - 150, -w / 2 - 150).underHero());
    place<FixedBarrier>(FixedBarrier::flat({0, lowerWall}, w, 0).underHero());
    place<FixedBarrier>(FixedBarrier::flat({0, upperWall}, w, 0).underHero());

    using enum HolePassage::BlocksTeleport;
    const auto hole = [this](Vec2 black, Vec2 white, HolePassage::BlocksTeleport blocks) {
        place<HolePassage>({.black = black,
                            .white = white,
                            .push = {{-3, 2}, 1},
                            .rearms = HolePassage::Rearms::AtExit,
                            .blocksTeleport = blocks,
                            .blackZ = 1});
    };
    const Vec2 middle{w - w / 16, lowerWall + 200};
    hole({240, h / 2 + 300}, middle, Black);
    hole({middle.x, lowerWall - 250}, middle, Neither);
    hole({w / 16, middle.y}, {w / 2 + 250, h + h / 2 + h / 8}, Neither);
}

} // namespace game
