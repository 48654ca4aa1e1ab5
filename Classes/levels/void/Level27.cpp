// A choice of two black holes: the left one leads to the top, the right one to a stretch with no way on.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Offers the hero two black holes at h / 2 + 300, and the choice decides on which side of the wall
// at h + 600 the hero comes out. The left hole ends at h + 800, above that wall and in reach of
// the last two asteroids; the right one ends at h + 110, below it.
DECLARE_LEVEL(Level27, 27);

Level27::Level27() : Level(27, holeVoidRules()) {
    rules.gates.exitZ = 999;

    placeGates(h + 1880);
    placeCoins({left + 340, h / 2 - 200}, {left + 250, h + 1150}, {w / 2 + 50, h + 440}, {w / 2 - 50, h / 2 + 200});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 300}, .picture = 2});
    addAsteroid({.at = {w / 2 - 60, h + 950}, .picture = 2});
    addAsteroid({.at = {left + 200, h + 1550}, .picture = 2});

    place<FixedBarrier>(FixedBarrier::across(h + 600, 50).underHero());
    place<FixedBarrier>(FixedBarrier::flat({w / 2 + 200, h + 1300}, (w + 200) / 4, w / 2 - 100).underHero());
    place<FixedBarrier>(FixedBarrier::flat({w - 70, h / 2 + 100}, w / 4, w / 2 + 180).underHero());
    place<FixedBarrier>(FixedBarrier::flat({160, h / 2 + 100}, w / 4, w / 2 - 100).underHero());
    place<FixedBarrier>(FixedBarrier::across(h - 80).underHero());

    const auto hole = [this](Vec2 black, Vec2 white) {
        place<HolePassage>({.black = black,
                            .white = white,
                            .push = {{-2, 1}, 1},
                            .rearms = HolePassage::Rearms::AtExit,
                            .blackZ = -100});
    };
    // Two holes share this exit. The one at left + 140, h + 100 stands in the same storey and
    // leads back here, so crossing over to it brings the hero round to the same point, still 490
    // below the wall.
    const Vec2 deadEnd{w - 130, h + 110};
    hole({w - 200, h / 2 + 300}, deadEnd);
    hole({left + 200, h / 2 + 300}, {w - 150, h + 800});
    hole({left + 140, h + 100}, deadEnd);
}

} // namespace game
