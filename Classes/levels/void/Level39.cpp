// A long zigzag through two pairs of holes, with three beams sweeping in step.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

// Sends the hero from side to side through two hole passages, each of which pushes back towards
// the middle. A sweeping beam waits 300 above the first white hole and 250 above the second.
DECLARE_LEVEL(Level39, 39);

Level39::Level39() : Level(39, rockVoidRules()) {
    rules.hero.spin = 10;

    placeGates(h + 2970);
    placeCoins({w / 2 - 50, h / 2 - 200}, {w / 2, h + 1550}, {w / 2 - 50, h + 600}, {w / 2 + 250, h + 2300});

    addAsteroid({.at = {left + 200, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w - 250, h + 600}, .picture = 2});
    addAsteroid({.at = {left + 220, h + 1850}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 2300}, .picture = 2});

    // A full picture and 100 more, so the beams go well past the sides and leave the way clear for
    // longer. The three share ends and time, which keeps them in step.
    const float out = Radiation::pictureWidth() + 100;
    for (const float y : {h / 2 + 100, h + 300, h + 1550})
        place<Beam>({.at = {w / 2, y}, .route = shuttle({w + out, y}, {-out, y}, 8)});
    place<Beam>({.at = {-100, h + 2600}});
    place<ThrownRock>({});

    place<HolePassage>({.black = {w - 200, h / 2 + 350}, .white = {150, h}, .push = {{3, 4}, 1}, .blackZ = 1});
    place<HolePassage>(
        {.black = {left + 220, h + 900}, .white = {w - 150, h + 1300}, .push = {{-6, 4}, 1}, .blackZ = 1});
}

} // namespace game
