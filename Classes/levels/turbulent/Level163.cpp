// A tilted field, which brakes throughout the upright box around it, between two crystals.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Arranges level 163 around one rotated field at h + 300, with an upright beam below and a sun
// above that both asteroid and planet can shield against.
DECLARE_LEVEL(Level163, 163);

Level163::Level163() : Level(163, deepTurbulentRules()) {
    placeGates(h + 3700);
    place<SlowingField>({.at = {w / 2, h + 300}, .rotation = -50, .hazeAt = Vec2{0, h - 300}, .z = -1});
    placeCoins({w / 2 + 150, h / 2 - 100}, {w / 2 - 100, h + 800}, {w - 80, h + 1560}, {w / 2 + 80, h + 2930});

    addAsteroid({.at = {w / 2 + 50, bottom + 400}, .force = 1.75f, .crystal = Crystal{8}});
    addAsteroid({.at = {w / 2 - 250, h + 900}, .force = 3, .crystal = Crystal{5}});
    const Vec2 lift{w / 2 + 250, h + 1500};
    // The asteroid rises 1100, from h + 1500 to h + 2600, which leaves it 400 short of the sun's
    // height.
    const Asteroid& third = addAsteroid({.at = lift, .force = 2, .route = shuttleAfterRest(lift, {0, 1100}, 6)});

    place<PullingPlanet>(PullingPlanet::shortRange({left - 500, h + 1900}));

    const Vec2 beam{w / 2 + 300, h / 2 + 150};
    // The beam is placed 400 below the lower end of its route, which runs from h / 2 + 550 to h /
    // 2 + 1550, so its starting point is not one of the route's ends.
    place<Beam>({.at = beam, .rotation = 90, .route = {{beam + Vec2{0, 400}, 5}, {beam + Vec2{0, 1400}, 5}}});
    place<BlazingSun>({.at = {w / 2 - 280, h + 3000}, .burstsOn = {third.tag(), GravityPlanet::usualTag}});
}

} // namespace game
