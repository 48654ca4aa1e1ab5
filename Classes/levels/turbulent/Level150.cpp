// A long climb between two planets, and a crystal that shoots the hero through a field.

#include "levels/Families.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Strings six asteroids up to an exit at h + 3800, with a planet outside the left edge at h and
// another outside the right edge at h + 1500. The slowing field lies between the last two
// asteroids, and a sun stands beside the topmost one.
DECLARE_LEVEL(Level150, 150);

Level150::Level150() : Level(150, deepTurbulentRules()) {
    placeGates(h + 3800);
    place<SlowingField>({.at = {w / 2, h + 2500}});
    placeCoins({w / 2 + 150, h / 2 - 300}, {w / 2 + 100, h + 600}, {w / 2 + 100, h + 1060}, {w / 2 - 200, h + 1430});

    addAsteroid({.at = {w / 2 + 100, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 + 200, h / 2 + 400}, .reach = 3, .force = 3});
    addAsteroid({.at = {w / 2 + 50, h + 500}, .reach = 3, .force = 2});
    // From here up the asteroids do not block a teleport; the three below keep the default.
    addAsteroid({.at = {w / 2 - 250, h + 1300}, .force = 2, .blocksTeleport = false});
    // The crystal sits 500 below the field at h + 2500, and the next asteroid waits 600 above that
    // field.
    addAsteroid({.at = {w / 2 - 50, h + 2000}, .force = 2, .crystal = Crystal{50}, .blocksTeleport = false});
    addAsteroid({.at = {w / 2 - 150, h + 3100}, .force = 2, .blocksTeleport = false});

    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h}));
    place<PullingPlanet>(PullingPlanet::shortRange({w + 600, h + 1500}));
    // The sun is 100 above the last asteroid and 460 to its right, which leaves the left side open
    // for the final stretch.
    place<BlazingSun>({.at = {w / 2 + 310, h + 3200}, .burstsOn = {GravityPlanet::usualTag}});
}

} // namespace game
