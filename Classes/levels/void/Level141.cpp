// The longest dark climb, through eight bubble traps and past the first two snowballs.

#include "levels/Families.h"
#include "play/mechanics/Darkness.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/Frost.h"

namespace game {

// Strings twelve asteroids from bottom + 500 up to a last pair at h + 6400, with the exit at h +
// 6970. Three camera and hero rules are changed before the first object is placed. Snowballs,
// traps and lights then go in among the asteroids.
DECLARE_LEVEL(Level141, 141);

Level141::Level141() : Level(141, darkVoidRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.hero.bareBodiesFixSpin = false;
    rules.hero.speedCap = 10;

    placeGates(h + 6970);
    placeCoins({w / 2 - 100, h - 300}, {w / 2 - 100, h + 6270}, {w - 350, h + 5440}, {w / 2 + 100, h + 1270});

    addAsteroid({.at = {w / 2, bottom + 500}});
    addAsteroid({.at = {left + 200, h - 100}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 700}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 2200}});
    addAsteroid({.at = {w - 150, h + 1600}});
    addAsteroid({.at = {left + 200, h + 1700}});
    addAsteroid({.at = {left + 200, h + 2700}});
    addAsteroid({.at = {w / 2 - 200, h + 3700}});
    addAsteroid({.at = {w / 2, h + 4700}});
    addAsteroid({.at = {w / 2, h + 5500}});
    addAsteroid({.at = {w - 200, h + 6400}});
    addAsteroid({.at = {left + 200, h + 6400}});

    // Both snowballs fill gaps in the climb: h + 4300 lies between the asteroids at h + 3700 and h
    // + 4700, and h + 5100 between those at h + 4700 and h + 5500.
    place<Frost>({.at = {left + 300, h + 4300}});
    place<Frost>({.at = {w - 300, h + 5100}});
    place<DriftingTraps>({.heights = {h / 2, h + 100, h + 700, h + 1500, h + 2500, h + 3200, h + 4200, h + 5200}});
    place<Darkness>({.lights = {{50, h - 100}, {w - 300, h + 2100}, {w / 2 + 100, h + 4800}}});
}

} // namespace game
