// Three aliens bar the way, and a black hole at their feet leads past them.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Stacks the only asteroid, the black hole, the middle alien and the white hole on the centre
// line, so that the short way up is a straight one.
DECLARE_LEVEL(Level93, 93);

Level93::Level93() : Level(93, solarRules()) {
    placeGates(h + 1300);
    placeCoins({w / 2 - 150, h / 2 - 180}, {w / 2 + 100, h / 2 + 200}, {w - 280, h / 2 - 400}, {w / 2, 2 * h - 350});

    addAsteroid({.at = {w / 2, h / 2 - 250}});

    place<Aliens>({.aliens = {{.at = {w / 2, h - 100}}, {.at = {left + 200, h - 300}}, {.at = {w - 200, h - 300}}},
                   .grip = Aliens::Grip::ByFirst,
                   .z = 10});
    // The black hole lies 300 below the middle alien and 100 below the other two. With a z of -997
    // against their 10, both holes stay behind them. The passage does not rearm, so it serves
    // once.
    place<HolePassage>({.black = {w / 2, h - 400},
                        .white = {w / 2, exitY() - 600},
                        .push = {.force = {0, 3}, .after = 1.1f},
                        .rearms = HolePassage::Rearms::Never,
                        .blackZ = -997,
                        .whiteZ = -997});
}

} // namespace game
