// An upright beam beside the hole, then a field and a slanted chute.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Builds level 161 in one constructor, with the hole passage aimed at the crystal asteroid and the
// chute set between the last two asteroids.
DECLARE_LEVEL(Level161, 161);

Level161::Level161() : Level(161, deepTurbulentRules()) {
    placeGates(h + 3700);
    place<SlowingField>({.at = {w / 2, h + 1100}});
    placeCoins({w / 2 - 50, h / 2 - 50}, {w / 2 + 100, h + 600}, {w / 2 + 100, h + 1900}, {w / 2 - 50, h + 3130});

    addAsteroid({.at = {w / 2 + 50, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 - 20, h + 600}, .force = 3, .crystal = Crystal{10}});
    addAsteroid({.at = {w / 2 + 300, h + 1600}, .force = 2});
    const Asteroid& fourth = addAsteroid({.at = {w / 2 - 300, h + 2600}, .force = 2, .blocksTeleport = false});

    place<FixedBarrier>({.centre = {w / 2, h + 2180}, .halfLength = (w + 200) / 4, .angle = -220});
    place<FixedBarrier>({.centre = {w / 2 - 100, h + 1950}, .halfLength = (w + 200) / 4, .angle = -220});
    // {-5, 10} moves one left for each two up. From (w / 2 + 150, h + 200) a straight flight is
    // 200 further left after 400 of height, at w / 2 - 50, which is 30 from the centre of the
    // crystal asteroid.
    place<HolePassage>(HolePassage::quick({w / 2 + 80, h - 200}, {w / 2 + 150, h + 200}, {.force = {-5, 10}}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 500, h - 200}));

    const Vec2 beam{w / 2 + 300, h / 2 + 150};
    // Both route points lie above the place where the beam is put: it starts at h / 2 + 150, while
    // the route runs between h / 2 + 350 and h / 2 + 750.
    place<Beam>({.at = beam, .rotation = 90, .route = {{beam + Vec2{0, 200}, 5}, {beam + Vec2{0, 600}, 5}}});
    place<BlazingSun>({.at = {w / 2 + 280, h + 3200}, .burstsOn = {fourth.tag()}});
}

} // namespace game
