// Of two black holes, the lower leads back to the start and the upper past the wall.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Divides the climb with a partial wall at h + 1400 and a closed one at h + 3700. A hole just
// under the closed wall is the way past it, while the hole at h + 2500 undoes the climb. One
// asteroid waits above the wall, before the last beam.
DECLARE_LEVEL(Level148, 148);

Level148::Level148() : Level(148, icyVoidRules()) {
    placeGates(h + 6000);
    placeCoins({w / 2 - 150, h - 200}, {w / 2 + 150, h + 500}, {w / 2, h + 4800}, {w / 2 - 90, h + 3300});

    addAsteroid({.at = {w / 2 - 250, bottom + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 250, h - 400}, .reach = 3});
    addAsteroid({.at = {w / 2 - 250, h + 300}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 1000}});
    addAsteroid({.at = {w / 2 - 250, h + 1900}});
    addAsteroid({.at = {w / 2 + 250, h + 2800}});
    addAsteroid({.at = {w / 2, h + 4200}});

    place<FixedBarrier>(FixedBarrier::flat({w / 2 - 470, h + 1400}, (w + 100) / 2, w / 2 + 50));
    place<FixedBarrier>(FixedBarrier::flat({w / 2, h + 3700}, (w + 100) / 2, w));

    // The snowballs form two groups of three, mirrored left and right. Each group faces an
    // asteroid on the other side, at h - 400 and at h + 300.
    place<Frost>({.at = {w / 2 - 350, h - 400}});
    place<Frost>({.at = {w / 2 - 110, h - 400}});
    place<Frost>({.at = {w / 2 - 350, h - 200}});
    place<Frost>({.at = {w / 2 + 110, h + 300}});
    place<Frost>({.at = {w / 2 + 350, h + 300}});
    place<Frost>({.at = {w / 2 + 350, h + 500}});

    const Vec2 piston{w / 2 + 250, h + 1500};
    // The first leg of a shuttle heads for its second point, which is where this beam already
    // stands, so it rests before it rises.
    place<Beam>({.at = piston, .rotation = 90, .route = shuttle(piston + Vec2{0, 700}, piston)});
    place<Beam>({.at = {w / 2 - 320, h + 2800}});
    place<Beam>(Beam::sweeping({w / 2 - 150, h + 5300}));

    place<HolePassage>(
        {.black = {w / 2 - 250, h + 2500}, .white = {w / 2 + 250, bottom + 400}, .push = {{0, 2}}, .blackZ = 1});
    // The push goes down and to the left because the asteroid to catch, at h + 4200, lies below
    // the white hole.
    place<HolePassage>({.black = {w / 2, h + 3500}, .white = {w / 2 + 300, h + 4700}, .push = {{-2, -2}}, .blackZ = 1});
}

} // namespace game
