// A wall closes the way up, and only the holes lead past it.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"

namespace game {

// Shuts the climb with a wall at h - 200 and joins its two sides by a passage: the black hole
// opens below the wall and the white one above it, 500 short of the exit.
DECLARE_LEVEL(Level72, 72);

Level72::Level72() : Level(72, solarRules()) {
    rules.gates.sliceZ = -2;
    // The empty list replaces whatever tags solarRules() put here; it does not add to them.
    rules.hero.tagsThatFreeSpin = {};
    rules.ending.leavesGhost = false;

    placeGates(h + 1500);
    placeCoins({left + 70, h / 2 - 180}, {w / 2, h + 550}, {w / 2 - 400, h + 650}, {w / 2 - 100, h + 1200});

    addAsteroid({.at = {left + 240, bottom + 430}, .turn = 0.3f});
    addAsteroid({.at = {left + 220, h + 550}, .reach = 3, .turn = 0.3f});

    place<FixedBarrier>(FixedBarrier::flat({w / 2, h - 200}, w, left));
    place<Mine>({.at = {w - 200, h / 2}});
    place<Mine>({.at = {w / 2 - 200, h / 2 + 250}});
    place<Mine>({.at = {w / 2 + 250, exitY() - 300}});
    // The push has a negative y, so it sends the hero back down from the white hole at left + 200,
    // towards the asteroid at left + 220, h + 550.
    place<HolePassage>({.black = {w - 230, h / 2 + 300},
                        .white = {left + 200, exitY() - 500},
                        .push = {.force = {0.5f, -3}, .after = 1.1f},
                        .spin = 2,
                        .blackZ = 1,
                        .whiteZ = 1});
}

} // namespace game
