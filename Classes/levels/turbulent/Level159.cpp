#include "levels/turbulent/DeepTurbulence.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/SlowingField.h"

namespace game {

DECLARE_LEVEL(Level159, 159);

// Two suns, and two rising asteroids that give cover from their fireballs.
Level159::Level159() : Level(159, deepTurbulentRules()) {
    deep::placeGates(*this, h + 3200);
    placeCoins({w - 80, h / 2 - 300}, {w / 2 - 200, h + 600}, {w / 2 + 100, h + 1060}, {w / 2 - 200, h + 2430});

    const Vec2 low{w / 2 + 200, bottom + 400};
    const Vec2 high{w / 2 - 300, h - 100};
    const Asteroid& first =
        deep::addAsteroid(*this, {.at = low, .force = 1.75f, .route = deep::afterRest(low, {0, 600}, 6)});
    const Asteroid& second =
        deep::addAsteroid(*this, {.at = high, .reach = 3, .force = 3, .route = deep::afterRest(high, {0, 600}, 6)});
    deep::addAsteroid(*this, {.at = {w / 2, h + 1000}, .reach = 3, .force = 2, .crystal = Crystal{10}});
    deep::addAsteroid(*this, {.at = {w / 2 - 250, h + 2200}, .force = 2});

    place<SlowingField>({.at = {w / 2, h + 1500}});
    place<BlazingSun>({.at = {w / 2 - 280, h / 2 + 100}, .burstsOn = {first.tag(), second.tag()}});
    place<BlazingSun>({.at = {w / 2 + 280, h + 200}, .burstsOn = {first.tag(), second.tag()}});
    place<PullingPlanet>(deep::planet({w + 600, h + 1600}));

    const Vec2 beam{w / 2 + 300, h + 2800};
    place<Beam>({.at = beam, .route = shuttle(beam, {w / 2 - 300, beam.y})});
}

} // namespace game
