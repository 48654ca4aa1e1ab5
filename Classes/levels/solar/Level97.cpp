// A black hole that pulls is the short cut past an alien and a beam.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Lines three asteroids up on the right, where a beam reaches in, and opens a passage on the left
// whose holes lie below and above the alien.
DECLARE_LEVEL(Level97, 97);

Level97::Level97() : Level(97, solarRules()) {
    // This replaces the whole set of beam rules: fields not named here take their defaults, not
    // the values from solarRules(). Assigning burstDelay alone would keep those.
    rules.beams = {.sound = "explosion.ogg", .burstDelay = 0};

    placeGates(h + 1000);
    placeCoins({w - 90, h / 2 - 300}, {w - 90, h / 2 + 150}, {w - 90, h + 450}, {w / 2 - 150, h / 2 - 100});

    addAsteroid({.at = {w - 250, bottom + 450}, .heroSpin = -50});
    addAsteroid({.at = {w - 250, h - 400}, .reach = 3, .heroSpin = -50});
    addAsteroid({.at = {w - 250, h + 350}, .reach = 3});

    place<Beam>({.at = {w - 100, h}, .rotation = -190, .z = 1});
    // The hero is stopped first, then pushed mostly to the right, towards the asteroid at w - 250,
    // which is only 50 above the white hole.
    auto& passage = place<HolePassage>({.black = {w / 2 - 200, h / 2 - 250},
                                        .white = {w / 2 - 230, h + 300},
                                        .push = {.force = {3.5f, 1}, .after = 1.1f, .stopsHeroFirst = true},
                                        .rearms = HolePassage::Rearms::Never,
                                        .pulls = true,
                                        .blackZ = -100});
    // Set through the reference that place returns, and on the white hole alone; the black hole
    // keeps its own coupling.
    passage.whiteHole.coupling.angle = Coupling::Angle::BodyLeadsMirrored;
    place<Aliens>({.aliens = {{.at = {left + 200, h - 150}}}});
}

} // namespace game
