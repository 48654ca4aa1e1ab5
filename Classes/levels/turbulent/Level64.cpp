// Through the black hole past a wall, then a crystal's kick across a sweeping beam and a deep field.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Spreads the climb over nearly three screen heights, so the distances grow with h. The deep field
// goes in early because the crystal's condition looks at it, and the crystal in turn must exist
// before the asteroid that carries it.
DECLARE_LEVEL(Level64, 64);

Level64::Level64() : Level(64, kickTurbulentRules()) {
    placeGates(3 * h - 100);
    const GravityField& field = place<SlowingField>({.at = {w / 2, 3 * h - 500}}).field;
    // Moves only the first two coins to the right; the other two ignore the kind of phone.
    const float shift = tallPhone ? 100 : 0;
    placeCoins({w / 2 + shift, h / 2 - 270}, {50 + shift, h / 2 - 370}, {w / 2 + 50, h / 2 + 400},
               {w / 2 - 180, 2 * h + 780});

    // The condition holds while the hero touches the field. It keeps a reference to the placed
    // field and calls it later, so the field must outlive the crystal.
    const Crystal crystal{.factor = 50, .waitsWhile = [this, &field] { return field.DetectCollision(hero); }};

    const Vec2 low{left + 240, bottom + 350};
    addAsteroid({.at = low, .force = 1.75f, .route = shuttle(low, {w - 200, low.y}, 6)});
    addAsteroid({.at = {w / 2 - 200, h + h / 2 + 800}, .picture = 2, .force = 1.75f, .crystal = crystal});
    // Far out of sight.
    addAsteroid({.at = {left - 2000, h + 100}, .force = 0});
    addAsteroid({.at = {left - 2000, h + 800}, .force = 0});

    const float out = w + Radiation::pictureWidth() / 2;
    place<Beam>({.at = {left + 250, 2 * h + h / 2}, .route = sweep(2 * h + h / 2, -out, out, 5)});
    place<Beam>(
        {.at = {w - 250, h + 300}, .rotation = 90, .route = shuttle({w - 250, h / 2 + 250}, {w - 250, h + 500}, 5)});

    place<FixedBarrier>(FixedBarrier::across(h + h / 2));
    // The wall must stay between the two holes: with h = 1136 the black hole is at 1236, the wall
    // at 1704 and the white hole at 2004. The push points up and left, towards the crystal's side.
    place<HolePassage>({.black = {w / 2, h + 100},
                        .white = {w - 200, h + h / 2 + 300},
                        .push = {{-9, 9.5f}, 1},
                        .pausesPlanets = true});
    place<PullingPlanet>({.at = {left - 550, h - 200}, .look = 3, .reach = 1.5f, .force = 0.5f});
}

} // namespace game
