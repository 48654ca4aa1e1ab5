// The end of The Void: through a hole past the wall, then snowballs, traps and one last beam.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Starts under a closed wall at h, which the hero passes through a hole, and goes on over ten more
// asteroids to the exit at h + 6000. Four pairs of asteroids come first, then two single ones. The
// row of snowballs lies halfway between the second and third pairs.
DECLARE_LEVEL(Level149, 149);

Level149::Level149() : Level(149, icyVoidRules()) {
    rules.hero.bareBodiesFixSpin = false;

    placeGates(h + 6000);
    placeCoins({w / 2 + 150, h + 400}, {w / 2 + 200, h + 1700}, {w / 2 - 100, h + 3000}, {w / 2 - 180, h + 4000});

    addAsteroid({.at = {w / 2 - 200, bottom + 450}});
    addAsteroid({.at = {w / 2 + 250, h - 300}, .reach = 3});
    addAsteroid({.at = {w / 2 - 110, h + 700}, .reach = 3});
    addAsteroid({.at = {w / 2 + 270, h + 700}});
    addAsteroid({.at = {w / 2 + 110, h + 1400}});
    addAsteroid({.at = {w / 2 - 270, h + 1400}});
    addAsteroid({.at = {w / 2 + 270, h + 2400}});
    addAsteroid({.at = {w / 2 - 110, h + 2400}});
    addAsteroid({.at = {w / 2 - 200, h + 3300}});
    addAsteroid({.at = {w / 2 + 200, h + 3300}});
    addAsteroid({.at = {w / 2 + 250, h + 4400}});
    addAsteroid({.at = {w / 2 - 110, h + 5400}});

    place<FixedBarrier>(FixedBarrier::flat({w / 2, h}, (w + 100) / 2, w));
    // The black hole is level with the asteroid at h - 300. The white one opens 200 above the wall
    // and pushes up, towards the right asteroid of the first pair.
    place<HolePassage>(
        {.black = {w / 2 - 250, h - 300}, .white = {w / 2 + 250, h + 200}, .push = {{0, 2}}, .blackZ = 1});

    for (const float x : {w / 2 - 350, w / 2 - 110, w / 2 + 110, w / 2 + 350})
        place<Frost>({.at = {x, h + 1900}});
    place<DriftingTraps>({.heights = {h + 2700, h + 4700}});
    // The height is given twice, for the beam and for its sweep, and the two have to match.
    place<Beam>({.at = {w / 2 + 250, h + 3800}, .route = sweep(h + 3800, w / 2 + 500, w / 2 - 550, 3)});
}

} // namespace game
