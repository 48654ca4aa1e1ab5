// A wall that only the hole leads past, above a field that merely looks like one.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Stacks level 152 from the start asteroid up to gates at h + 3900, with a route for the beam and
// one for the last asteroid.
DECLARE_LEVEL(Level152, 152);

Level152::Level152() : Level(152, deepTurbulentRules()) {
    placeGates(h + 3900);
    // A brake of 0 and no sound turn off what the field would do by default; without these
    // settings it would slow the hero.
    place<SlowingField>({.at = {w / 2, h + 300}, .brake = 0, .sound = SlowingField::Sound::None});
    placeCoins({w / 2 + 50, h / 2 + 200}, {w / 2 - 250, h + 600}, {w / 2 + 100, h + 1260}, {w / 2 + 80, h + 2930});

    addAsteroid({.at = {w / 2 + 50, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2, h / 2 + 400}, .reach = 3, .force = 3, .crystal = Crystal{5}});
    addAsteroid({.at = {w / 2, h + 1500}, .reach = 3, .force = 2});
    const Vec2 lift{w / 2 + 250, h + 2000};
    // The asteroid is placed 100 above the lower end of its route, which runs from h + 1900 to h +
    // 2900. Designated fields must keep the order in which the struct declares them, or this does
    // not compile.
    addAsteroid({.at = lift,
                 .force = 2,
                 .route = {{lift - Vec2{0, 100}, 6}, {lift + Vec2{0, 900}, 6}},
                 .blocksTeleport = false});

    place<FixedBarrier>(FixedBarrier::span(h + 1000, w + 50, -50));
    // The holes straddle the wall at h + 1000, the entry 200 below it and the exit 300 above, so a
    // wall moved further than that would leave both on one side.
    place<HolePassage>(
        HolePassage::quick({w / 2 - 250, h + 800}, {w / 2 + 300, h + 1300}, {.force = {-1, 1}, .after = 1.1f}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 500, h + 2200}));

    const Vec2 beam{w / 2 + 300, h / 2 + 150};
    place<Beam>({.at = beam, .route = shuttle(beam, {w / 2 - 300, beam.y})});
    place<BlazingSun>({.at = {w / 2 - 310, h + 3300}, .burstsOn = {GravityPlanet::usualTag}});
}

} // namespace game
