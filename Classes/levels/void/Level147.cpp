// A bank of snowballs, then two beams that turn against each other; the black hole leads back to the start.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Sends the hero past a sliding beam, a bank of six snowballs and two beams with opposite spins,
// then a lone snowball and a last sweeping beam. Seven asteroids mark the way up to the exit at h
// + 5000.
DECLARE_LEVEL(Level147, 147);

Level147::Level147() : Level(147, icyVoidRules()) {
    placeGates(h + 5000);
    placeCoins({w / 2 - 100, h}, {w / 2, h + 2400}, {w / 2, h + 4440}, {w / 2 + 150, h + 900});

    addAsteroid({.at = {w / 2 - 250, bottom + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 250, h / 2 + 500}});
    addAsteroid({.at = {w / 2 - 250, h + 700}, .reach = 3});
    addAsteroid({.at = {w / 2 - 150, h + 1800}});
    addAsteroid({.at = {w / 2, h + 3100}});
    addAsteroid({.at = {w / 2 - 250, h + 4100}});
    addAsteroid({.at = {w / 2 + 250, h + 4100}});

    for (const float x : {w / 2 - 350, w / 2 - 110, w / 2 + 110, w / 2 + 350})
        place<Frost>({.at = {x, h + 1100}});
    // These two sit right above the right half of the row, so the bank is two deep there and one
    // deep on the left.
    place<Frost>({.at = {w / 2 + 350, h + 1300}});
    place<Frost>({.at = {w / 2 + 110, h + 1300}});
    place<Frost>({.at = {w / 2, h + 3700}});
    place<DriftingTraps>({.heights = {h + 3300}});

    const Vec2 slider{w / 2 - 300, h / 2 + 500};
    // The track is 450 long in both directions, from slider - 100 to slider + 350, and the beam
    // starts inside it.
    place<Beam>({.at = slider, .rotation = 135, .route = shuttle(slider - Vec2{100, 100}, slider + Vec2{350, 350})});
    place<Beam>({.at = {w / 2 + 150, h + 2400}, .rotation = 180, .spin = -Coupling::idleSpin});
    place<Beam>({.at = {w / 2 - 150, h + 2400}, .spin = Coupling::idleSpin});
    place<Beam>(Beam::sweeping({w / 2, h + 4800}));

    // The hero comes out level with the first asteroid and is pushed straight up towards the
    // second, which has the same x.
    place<HolePassage>(
        {.black = {w / 2 + 250, h + 700}, .white = {w / 2 + 250, bottom + 400}, .push = {{0, 3}}, .blackZ = 1});
}

} // namespace game
