// A crystal and a field right at the start, and a slanted beam that slides past both holes.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Lays out level 151 in one constructor, placing each object at an offset from w, h, left or
// bottom, so the layout shifts with those values.
DECLARE_LEVEL(Level151, 151);

Level151::Level151() : Level(151, deepTurbulentRules()) {
    placeGates(h + 3000);
    place<SlowingField>({.at = {w / 2, h - 300}});
    placeCoins({w / 2 + 200, h / 2 - 100}, {w / 2 + 100, h + 450}, {w / 2 + 100, h + 1460}, {w / 2 - 200, h + 1930});

    addAsteroid({.at = {w / 2, bottom + 450}, .force = 1.75f, .crystal = Crystal{5}});
    addAsteroid({.at = {w / 2, h + 300}, .reach = 3, .force = 3});
    addAsteroid({.at = {w / 2 + 250, h + 1500}, .reach = 3, .force = 2});
    addAsteroid({.at = {w / 2 - 250, h + 2300}, .force = 2, .blocksTeleport = false});

    // The second hole throws along {15, 15}, a 45 degree line. From (w / 2, h + 1250) it runs 250
    // right and 250 up, straight at the asteroid at (w / 2 + 250, h + 1500).
    place<HolePassage>(HolePassage::quick({w / 2 - 50, h + 800}, {w / 2, h + 1250}, {.force = {15, 15}}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h + 800}));
    place<BlazingSun>({.at = {w / 2 + 310, h + 2200}, .burstsOn = {GravityPlanet::usualTag}});

    const Vec2 beam{w - 100, h + 650};
    // The rotation of 45 and the track angle of -45 are a pair; change both together, or the
    // beam's tilt no longer matches its path.
    place<Beam>({.at = beam, .rotation = 45, .route = shuttle(beam, alongTrack(beam, -45, w / 2 - 300))});
}

} // namespace game
