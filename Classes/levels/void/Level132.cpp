// In the dark, a short cut through a black hole, with a bubble trap before it and a beam beyond.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Ties a bubble trap to a black hole: the trap asks the passage whether it is under way and idles
// meanwhile. The passage must therefore be placed first and must live as long as the trap can ask.
// The hero may take the hole or climb past the pair of asteroids at h.
DECLARE_LEVEL(Level132, 132);

Level132::Level132() : Level(132, darkVoidRules()) {
    rules.gates.heroZ = 7;
    rules.coinIconOpens = 133;

    placeGates(2 * h + h / 2 + 1200);
    // The first and fourth coins hang 130 to the left of an asteroid at the same height.
    placeCoins({w / 2 - 380, h}, {w / 2 + 100, 2 * h + h / 2 + 800}, {w / 2 - 90, h + 580},
               {w / 2 - 380, h + 3 * h / 4 + 500});

    addAsteroid({.at = {w / 2, bottom + 450}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2, h + 700}, .reach = 3});
    addAsteroid({.at = {w / 2 - 250, h}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h}});
    addAsteroid({.at = {w / 2 - 250, h + 3 * h / 4 + 500}});
    addAsteroid({.at = {w / 2 + 250, h + 3 * h / 4 + 500}});
    addAsteroid({.at = {w / 2, 2 * h + h / 2 + 300}});

    // Lifts the hero by 700, from h - 400 to h + 300, and pushes it straight up towards the
    // asteroid at h + 700.
    const auto& passage = place<HolePassage>({.black = {w / 2, h - 400},
                                              .white = {w / 2, h + 300},
                                              .push = {{0, 2}, 1},
                                              .rearms = HolePassage::Rearms::AtExit,
                                              .blackZ = 1});
    place<DriftingTraps>({.heights = {h / 2}, .idleWhile = [&passage] { return passage.isUnderWay(); }});
    place<Beam>({.at = {w / 2 - 300, h + 1100}});
    place<Darkness>(
        {.lights = {{w / 2 - 130, h / 2 - 200}, {w / 2 - 130, h + 700}, {w / 2 + 130, 2 * h + h / 2 + 400}}});
}

} // namespace game
