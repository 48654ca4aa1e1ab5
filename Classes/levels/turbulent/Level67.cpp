// Between two turning beams into the first black hole. The second leads behind a wall, to a dead end.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Builds the level wholly in the constructor, on top of the bounce rules of the turbulent family.
// The rules are changed before anything is placed, and the beams further down take their spin from
// them. Heights are mostly h plus an offset, so things built on the same multiple of h keep their
// distances whatever h is.
DECLARE_LEVEL(Level67, 67);

Level67::Level67() : Level(67, bounceTurbulentRules()) {
    rules.drain = 4;

    placeGates(h + 2070);
    for (const float y : {h / 2 + 300, h + 1950})
        place<SlowingField>(
            {.at = {w / 2, y}, .shape = SlowingField::thin, .brake = 0.13f, .sound = SlowingField::Sound::Own});
    placeCoins({w / 2, h / 2 - 270}, {tallPhone ? 100.0f : 50.0f, h / 2 - 370}, {w / 2 + 50, h / 2 + 400},
               {280, 2 * h + 480});

    // At angle 90 the wall stands upright at x = w - 225 and reaches h both ways, from 1100 to 2h
    // + 1100. The second white hole, at w - 100, comes out 125 to the right of it.
    place<FixedBarrier>({.centre = {w - 225, h + 1100}, .halfLength = h, .angle = 90});
    place<FixedBarrier>(
        {.centre = {0, h + 300}, .halfLength = w, .angle = 45, .stream = FixedBarrier::Stream{{0, h + 300}, -45}});

    addAsteroid({.at = {w / 2, bottom + 450},
                 .force = 1.75f,
                 .crystal = Crystal{100, Crystal::Flings::OnTouchBeforeNextTap},
                 .route = sweep(bottom + 450, -50, w, 10)});
    addAsteroid(
        {.at = {left + 200, h + 1450}, .force = 1.75f, .crystal = Crystal{50, Crystal::Flings::OnTouchBeforeNextTap}});
    addAsteroid({.at = {left + 200, h + 1000}, .picture = 3, .force = 1.75f});

    for (const float x : {left, w})
        place<Beam>({.at = {x, h / 2 + 150}, .spin = rules.idleSpin, .z = 1000});

    auto& first = place<HolePassage>(HolePassage::calm({w / 2 + 50, h - 120}, {left + 200, h + 700}, {{1, 2}, 1}));
    // The calm recipe is given no spin, so it is set afterwards through the reference that place
    // returns.
    first.blackHole.coupling.spin = 0.9f;
    place<HolePassage>(
        {.black = {w / 2 + 150, h + 1200}, .white = {w - 100, h + 1800}, .push = {{-1, 10}, 1}, .holdsCamera = true});
    place<PullingPlanet>({.at = {w + 550, h}, .look = 3, .reach = 1.5f, .force = 0.1f});
}

} // namespace game
