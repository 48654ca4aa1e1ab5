// Two beams close the left side.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

// Takes the beam rules of the void family unchanged and fills in the course, with one slanted beam
// and one left at its default rotation.
DECLARE_LEVEL(Level13, 13);

Level13::Level13() : Level(13, beamVoidRules()) {
    placeGates(h + 1470);
    placeCoins({w / 2 + 60, h + 1050}, {w - 90, h / 2}, {w / 2 + 100, h - 220}, {w / 2 + 200, h + 230});

    addAsteroid({.at = {w / 2 + 250, bottom + 380}, .picture = 2});
    // Higher than the asteroid at h + 50 while h is below 1900, so the list does not run from
    // bottom to top.
    addAsteroid({.at = {w / 2 + 350, h / 2 + 1000}, .picture = 2});
    addAsteroid({.at = {w / 2, h - 300}, .picture = 2, .flipsHeroSpin = true, .mirrored = true});
    addAsteroid({.at = {left + 240, h + 50}, .picture = 2});
    addAsteroid({.at = {w - 230, h + 1100}, .picture = 2, .flipsHeroSpin = true, .mirrored = true});

    place<Beam>({.at = {left + 220, h + 400}, .rotation = -25});
    place<Beam>({.at = {w / 2 - 160, h / 2 + 50}});
}

} // namespace game
