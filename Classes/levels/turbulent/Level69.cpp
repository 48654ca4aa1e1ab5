// Up a steep chute to the black hole, then a crystal's kick across a sweeping beam and a deep field.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Arranges a climb in which each stage hands the hero to the next: the chute ends below a black
// hole, and its white hole opens under a crystal asteroid. Moving one of these means moving its
// neighbours too, as their places are written out separately.
DECLARE_LEVEL(Level69, 69);

Level69::Level69() : Level(69, kickTurbulentRules()) {
    rules.drain = 4;

    placeGates(h + 3070);
    place<SlowingField>({.at = {w / 2, 3 * h - 500}});
    placeCoins({w / 2, h / 2 - 270}, {tallPhone ? 100.0f : 50.0f, h / 2 - 370}, {w / 2 + 50, h / 2 + 400},
               {80, 2 * h - 100});

    // Two parallel walls 200 apart form the chute; at 80 degrees the clear way between their
    // centre lines is about 197.
    for (const float x : {w / 2 + 60, w / 2 - 140})
        place<FixedBarrier>({.centre = {x, h / 2 + w / 2 - 120}, .halfLength = (w - 180) / 2, .angle = 80});

    const Vec2 low{left + 240, bottom + 400};
    addAsteroid({.at = low, .force = 1.75f, .route = shuttle(low, {w - 200, low.y}, 6)});
    addAsteroid({.at = {w / 2 - 200, h + h / 2 + 700}, .picture = 1, .force = 1.75f, .crystal = Crystal{50}});
    // Far out of sight.
    addAsteroid({.at = {left - 2000, h + 100}, .force = 1.75f});
    addAsteroid({.at = {left - 2000, h + 800}, .drain = 15, .offset = offCentre});

    // Past the right edge by half a picture. The mirrored end, -out, lies a further w beyond the
    // left edge, so the beam stays out of view longer on that side.
    const float out = w + Radiation::pictureWidth() / 2;
    place<Beam>({.at = {250, 2 * h + h / 2}, .route = sweep(2 * h + h / 2, -out, out, 5)});
    place<Beam>(
        {.at = {w - 250, h + 300}, .rotation = 90, .route = shuttle({w - 250, h / 2 + 250}, {w - 250, h + 500}, 5)});

    // The exit is 400 straight below the crystal asteroid.
    place<HolePassage>(HolePassage::calm({w / 2 + 50, h / 2 + w}, {w / 2 - 200, h + h / 2 + 300}, {{4, 10}, 1}));
    place<PullingPlanet>({.at = {w + 550, h + 300}, .look = 3, .reach = 2, .force = 0.5f});
}

} // namespace game
