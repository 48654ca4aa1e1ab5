// Six sweeping beams, and near the top a black hole that leads back down.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/RoamingVoid.h"

namespace game {

// Stacks rows of two asteroids under a single one, with six beams sweeping across. The passage
// works against the hero here, as its exit lies far below its entrance. The topmost asteroid does
// not count when the camera judges nearness by asteroids.
DECLARE_LEVEL(Level139, 139);

Level139::Level139() : Level(139, darkVoidRules()) {
    rules.gates.heroZ = 7;
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.coinIconOpens = 140;

    placeGates(h + 5000);
    placeCoins({50, bottom + 400}, {w / 50, h + 3 * h / 4}, {w / 2 + 180, h + 3040}, {w / 2 - 20, 3 * h + h / 4 + 450});

    addAsteroid({.at = {w / 2 - 300, bottom + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 50, bottom + 400}});
    // Each row keeps 350 between its two asteroids but is shifted 250 sideways from the row below.
    addAsteroid({.at = {w / 2 - 50, h}, .reach = 3});
    addAsteroid({.at = {w / 2 + 300, h}});
    addAsteroid({.at = {w / 2 - 300, h + 3 * h / 4}});
    addAsteroid({.at = {w / 2 + 50, h + 3 * h / 4}});
    addAsteroid({.at = {w / 2 - 50, 2 * h + h / 2}});
    addAsteroid({.at = {w / 2 + 300, 2 * h + h / 2}});
    addAsteroid({.at = {w / 2 - 300, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2 + 50, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2, 4 * h}, .countsAsNear = false});

    place<RoamingVoid>({});
    place<DriftingTraps>({.heights = {h + 1500, h + 2500}});
    for (const float y : {h / 2 + 200, h + 500, h + 1500, h + 2500, h + 3500, h + 4500})
        place<Beam>(Beam::sweeping({w / 2 - 300, y}));
    // Costs the hero 3700 of height, then pushes it to the right, towards the pair of asteroids at
    // h.
    place<HolePassage>({.black = {w / 2 - 100, h + 3700}, .white = {100, h}, .push = {{3, 0}, 1}, .blackZ = 1});
}

} // namespace game
