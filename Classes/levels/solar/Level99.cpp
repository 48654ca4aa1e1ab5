// An alien and a beam flank a black hole, which leads up to the right.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Puts a black hole on the left with a slanted beam above it and an alien at the same height on
// the right, and sets the white hole over the alien.
DECLARE_LEVEL(Level99, 99);

Level99::Level99() : Level(99, solarRules()) {
    rules.beams.burstDelay = 0;

    placeGates(h + 800);
    placeCoins({w - 100, h / 2 - 300}, {w / 2 - 100, h / 2 + 150}, {w / 2 - 350, h + 500}, {w / 2 + 100, h + 150});

    addAsteroid({.at = {w - 250, h / 2 - 200}});
    addAsteroid({.at = {w / 2 - 200, h + 400}, .reach = 3});

    place<Beam>({.at = {w / 2 - 400, h / 2 + 500}, .rotation = -45, .z = 1});
    // The push has equal parts left and up, so the hero leaves the white hole on a diagonal, back
    // across the level towards the asteroid at w / 2 - 200, h + 400.
    place<HolePassage>({.black = {w / 2 - 300, h / 2 + 200},
                        .white = {w - 200, h},
                        .push = {.force = {-2.5f, 2.5f}, .after = 1},
                        .blackZ = -100});
    place<Aliens>({.aliens = {{.at = {w - 200, h / 2 + 200}}}, .grip = Aliens::Grip::None});
}

} // namespace game
