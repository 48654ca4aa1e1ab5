// Five bubble traps in the dark, and a beam that guards the exit.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"
#include "play/mechanics/DriftingTraps.h"

namespace game {

// Builds a climb past eleven asteroids to an exit at h + 6000. The camera rule comes first, then
// gates, coins and asteroids, and last the beam, the traps and two lights. The beam's height is
// read from exitY(), so it has to stay after placeGates.
DECLARE_LEVEL(Level140, 140);

Level140::Level140() : Level(140, darkVoidRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(h + 6000);
    // The fourth coin is the red one, so the order matters: it lies at 2 * h + h / 2, below the
    // second and third.
    placeCoins({50, h}, {w / 2 + 150, 3 * h + h / 4}, {w / 2 + 100, 3 * h + h / 2 + 800}, {w / 2 - 150, 2 * h + h / 2});

    addAsteroid({.at = {w / 2, bottom + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 250, h}, .reach = 3});
    addAsteroid({.at = {w / 2 - 250, h}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 3 * h / 4}});
    addAsteroid({.at = {w / 2 - 300, 2 * h + h / 2}});
    addAsteroid({.at = {w / 2 + 50, 2 * h + h / 2}});
    addAsteroid({.at = {w / 2 - 50, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2 + 300, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2 + 250, 3 * h + h / 2 + 800}});
    addAsteroid({.at = {w / 2 - 250, 3 * h + h / 2 + 800}});
    addAsteroid({.at = {w / 2, 4 * h + 1000}, .countsAsNear = false});

    place<Beam>(Beam::sweeping({w / 2 - 200, exitY() - 300}));
    place<DriftingTraps>({.heights = {h / 2, h + 300, h + 1300, h + 2300, h + 3500}});
    place<Darkness>({.lights = {{w / 2 - 130, h + 900}, {w / 2 + 130, 2 * h + h / 2 + 400}}});
}

} // namespace game
