// Three sweeping beams, then two slanted walls, on energy that drains fast.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

// Crosses the lower climb with three beams 200 apart, and the upper one with two slanted walls
// that black holes lead past. The first hole comes out between the walls; the second starts under
// the lower wall and comes out over the upper one.
DECLARE_LEVEL(Level35, 35);

Level35::Level35() : Level(35, rockVoidRules()) {
    rules.drain = 5;

    placeGates(h + 2480);
    placeCoins({w / 2 - 150, h / 2 - 150}, {w / 2, h + 1850}, {w / 2 - 150, h + 300}, {w / 2, h - 300});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 400}, .picture = 2});
    addAsteroid({.at = {w / 2 - 100, h + 1350}, .picture = 2, .countsAsNear = false});
    addAsteroid({.at = {w / 2, h + 2000}, .picture = 2, .countsAsNear = false});

    // Each wall's centre is 400 above y, at h + 900 and h + 1600, and its line falls about 0.84
    // for each unit to the right. With w at 600 the lower wall is at h + 816 where x is 400, so
    // the first white hole, at h + 1000, is above it.
    for (const float y : {h + 500, h + 1200})
        place<FixedBarrier>(FixedBarrier::Def{.centre = {w / 2, y + 400},
                                              .halfLength = (w + 300) / 2,
                                              .angle = 140,
                                              .stream = {{.from = {w, y}, .rotation = -140}}}
                                .underHero());

    const float out = Radiation::pictureWidth() / 2;
    place<Beam>({.at = {w - 320, h / 2 + 100},
                 .rotation = 90,
                 .route = shuttle({w + out, h / 2 + 100}, {-out, h / 2 + 100}, 6)});
    place<Beam>({.at = {w / 2, h / 2 + 300}, .route = shuttle({-out, h / 2 + 300}, {w + out, h / 2 + 300}, 6)});
    // The route is written out because its two legs take different times, 8 and 7, where the other
    // beams use one time for both.
    place<Beam>({.at = {w / 2, h / 2 + 500}, .route = {{{w + out, h / 2 + 500}, 8}, {{-out, h / 2 + 500}, 7}}});
    place<ThrownRock>({});

    place<HolePassage>({.black = {w - 200, h}, .white = {w - 200, h + 1000}, .push = {{-3, 3}, 1}, .blackZ = 1});
    place<HolePassage>(
        {.black = {left + 200, h + 750}, .white = {w - 150, h + 1800}, .push = {{-1, -2}, 1}, .blackZ = 1});
}

} // namespace game
