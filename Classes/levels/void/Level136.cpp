// Four beams sweep through the dark, in step.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"

namespace game {

// Crosses a long dark climb with four beams made by one recipe from the same x, which keeps their
// sweeps alike. The camera judges nearness by asteroids, and the topmost asteroid is left out of
// that count.
DECLARE_LEVEL(Level136, 136);

Level136::Level136() : Level(136, darkVoidRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.coinIconOpens = 137;

    placeGates(h + 6000);
    placeCoins({w / 2 + 90, h + 3400}, {w / 2 + 100, h + 5370}, {w / 2, h + 4440}, {w / 2 - 90, h + 370});

    addAsteroid({.at = {w / 2 - 250, bottom + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2, bottom + 1100}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 700}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 1300}});
    addAsteroid({.at = {w / 2 - 250, h + 3 * h / 4 + 1000}});
    addAsteroid({.at = {w / 2 + 250, h + 3 * h / 4 + 2500}});
    addAsteroid({.at = {w / 2, 2 * h + h / 2 + 800}});
    addAsteroid({.at = {w / 2 - 250, 3 * h + h / 4 + 1600}});
    addAsteroid({.at = {w / 2 + 250, 3 * h + h / 4 + 1600}});
    addAsteroid({.at = {w / 2, 3 * h + h / 2 + 800}});
    addAsteroid({.at = {w / 2, 4 * h + 1200}, .countsAsNear = false});

    // The lowest beam shares its height, h + 370, with the last coin, so that coin lies in the
    // sweep's path.
    for (const float y : {h + 5000, h + 3800, h + 2400, h + 370})
        place<Beam>(Beam::sweeping({w / 2 - 300, y}));
    place<Darkness>({.lights = {{w / 2 - 90, h}, {w / 2 - 100, h + 2000}, {w / 2 + 150, h + 4200}}});
}

} // namespace game
