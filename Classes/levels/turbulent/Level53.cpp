// A ladder of five asteroids up the right, past two beams.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Stacks five asteroids, of which the top one stands left of the middle, and offers a passage as a
// short cut from h / 2 - 20 to h + 120. The upright beam shares its x with the black hole, and the
// flat beam shares its x with the white one.
DECLARE_LEVEL(Level53, 53);

Level53::Level53() : Level(53, deepTurbulentRules()) {
    // Holds this level's number plus one, as in levels 54 and 55.
    rules.coinIconOpens = 54;

    placeGates(h + 1700);
    placeCoins({w - 50, h / 2 - 300}, {w / 2 + 100, h + 600}, {w / 2 + 100, h + 1060}, {w / 2 - 200, h + 1430});

    addAsteroid({.at = {w / 2 + 200, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 + 300, h / 2 + 400}, .reach = 3, .force = 3});
    addAsteroid({.at = {w / 2 + 250, h + 500}, .reach = 3, .force = 2});
    // This asteroid and the next leave teleporting open, unlike the three below, which keep the
    // default.
    addAsteroid({.at = {w / 2 + 250, h + 1000}, .force = 2, .blocksTeleport = false});
    addAsteroid({.at = {w / 2 - 250, h + 1300}, .force = 2, .blocksTeleport = false});

    place<HolePassage>(HolePassage::quick({w / 2 - 50, h / 2 - 20}, {w / 2 + 300, h + 120}, {{2, 3}, 1.1f}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 500, h}));
    place<Beam>({.at = {w / 2 - 50, h}, .rotation = 90});
    place<Beam>({.at = {w / 2 + 300, h / 2 + 150}});
}

} // namespace game
