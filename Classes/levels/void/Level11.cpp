// The first radiation beam, after a lesson on it.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Pickup.h"

namespace game {

// Combines the beam rules of the void family with a tutorial and a changed ending, then places a
// single slanted beam above the middle of the course.
DECLARE_LEVEL(Level11, 11);

Level11::Level11() : Level(11, beamVoidRules()) {
    rules.opening.tutorial = 2;
    rules.beams.burstDelay = 0.5f;
    // Replaces the whole ending group, unlike the single fields set above, so values from
    // beamVoidRules that are not named here are lost.
    rules.ending = {.burnDelay = 0.5f, .worldStopsWhenStrayed = true};
    rules.coinIconOpens = 12;

    placeGates(h + 2000);
    placeCoins({90, h / 2 - 230}, {w - 90, h / 2 + 250}, {w / 2, h + 700}, {w / 2 - 90, h + 1500});

    addAsteroid({.at = {left + 230, bottom + 380}, .picture = 2, .flipsHeroSpin = true, .mirrored = true});
    addAsteroid({.at = {w - 230, h / 2 + 300}, .picture = 2});
    addAsteroid({.at = {left + 240, h}, .picture = 2, .flipsHeroSpin = true, .mirrored = true});
    addAsteroid({.at = {left + 240, h + 900}, .picture = 2});
    addAsteroid({.at = {w - 230, h + 1200}, .picture = 2, .flipsHeroSpin = true, .mirrored = true});

    place<Beam>({.at = {w - 250, h + 500}, .rotation = -25});
    // This height is fixed and does not move with h as the others do.
    place<Pickup>({.at = {w / 2 - 100, 550}});
}

} // namespace game
