// Two upright beams bob above the black hole and beside the white one.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Arranges level 169 so that both upright beams move along the hole passage, with a crystal
// asteroid, a field and a sun above.
DECLARE_LEVEL(Level169, 169);

Level169::Level169() : Level(169, deepTurbulentRules()) {
    placeGates(h + 3500);
    place<SlowingField>({.at = {w / 2, h + 2500}, .z = -1});
    placeCoins({w / 2 - 50, h / 2 - 10}, {w / 2 + 100, h + 600}, {w / 2 - 300, h + 1630}, {w / 2 + 10, h + 2460});

    addAsteroid({.at = {w / 2, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 + 250, h - 100}, .force = 3});
    const Asteroid& third = addAsteroid({.at = {w / 2 - 200, h + 1700}, .force = 2, .crystal = Crystal{6}});

    // The passage lifts the hero 600 and throws it up and to the left along {-1, 2}, on the side
    // away from the second beam at w / 2 + 300.
    place<HolePassage>(HolePassage::quick({w / 2, h + 600}, {w / 2 - 150, h + 1200}, {.force = {-1, 2}}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h}, 0.6f, 1.7f));

    const Vec2 low{w / 2, h + 800};
    const Vec2 high{w / 2 + 300, h + 1300};
    // This beam rises 450, from 200 above the black hole to h + 1250, which is 50 above the white
    // one; the other rises 250, to h + 1550.
    place<Beam>({.at = low, .rotation = 90, .route = shuttleAfterRest(low, {0, 450}, 3)});
    place<Beam>({.at = high, .rotation = 90, .route = shuttleAfterRest(high, {0, 250}, 3)});
    place<BlazingSun>({.at = {w / 2 + 280, h + 3000}, .burstsOn = {third.tag()}});
}

} // namespace game
