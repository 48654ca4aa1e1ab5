// Nothing but crystals, two fields to fling through, and a hole that throws the hero back.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Composes level 155 from three asteroids and a single hole passage whose exit lies below its
// entry, with a beam and a sun above the second field.
DECLARE_LEVEL(Level155, 155);

Level155::Level155() : Level(155, deepTurbulentRules()) {
    placeGates(h + 2700);
    place<SlowingField>({.at = {w / 2, h - 300}});
    place<SlowingField>({.at = {w / 2, h + 1000}});
    placeCoins({w - 50, h / 2 - 300}, {w / 2 + 100, h + 500}, {w - 250, h + 2060}, {w / 2 - 200, h + 1330});

    const Vec2 ferry{w / 2 - 250, bottom + 400};
    addAsteroid({.at = ferry, .force = 1.75f, .crystal = Crystal{5}, .route = shuttleAfterRest(ferry, {600, 0}, 6)});
    addAsteroid({.at = {w / 2, h + 300}, .reach = 3, .force = 3, .crystal = Crystal{5}});
    addAsteroid({.at = {w / 2 + 250, h + 1800}, .reach = 3, .force = 2, .crystal = Crystal{5}});

    // Going from h + 1400 to h + 100 costs the hero 1300 of height. The throw along {-1, 1} then
    // moves 200 left while climbing 200, so a straight flight passes 100 to the right of the
    // crystal at (w / 2, h + 300).
    place<HolePassage>(HolePassage::quick({w / 2 - 250, h + 1400}, {w / 2 + 300, h + 100}, {.force = {-1, 1}}));

    const Vec2 beam{w / 2 + 300, h + 1500};
    place<Beam>({.at = beam, .route = shuttle(beam, {w / 2 - 400, beam.y})});
    place<BlazingSun>({.at = {w / 2 - 300, h + 2000}});
}

} // namespace game
