// The first crystals: each flings the hero through a slowing field.

#include "levels/Families.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Pairs each crystal with a field above it: the one at the bottom with the field at h / 2 + 320,
// the one at h + 300 with the field at h + 1150.
DECLARE_LEVEL(Level61, 61);

Level61::Level61() : Level(61, crystalTurbulentRules()) {
    rules.opening.tutorial = 5;
    rules.drain = 4;

    placeGates(h + 1270);
    for (const float y : {h / 2 + 320, h + 1150})
        place<SlowingField>(
            {.at = {w / 2, y}, .shape = SlowingField::wide, .brake = 0.04f, .sound = SlowingField::Sound::Own});
    placeCoins({w / 2, h / 2 - 270}, {w / 2 - 250, h / 2 - 370}, {w / 2 + 50, h / 2 + 400}, {w / 2 + 80, h + 480});

    // The crystal's first number is its factor, 8 here and 5 for the upper one; the third asteroid
    // has no crystal.
    addAsteroid({.at = {left + 240, bottom + 400}, .force = 2.75f, .crystal = Crystal{8, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {w - 310, h + 300}, .force = 2.75f, .crystal = Crystal{5, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {w - 220, bottom + 380}, .force = 1.75f});
}

} // namespace game
