// The holes lead past a beam across the middle, and the sun above it.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"

namespace game {

DECLARE_LEVEL(Level100, 100);

Level100::Level100() : Level(100, solarRules()) {
    rules.beams.burstDelay = 0;

    placeGates(h + 800);
    placeCoins({w - 200, h / 2 - 200}, {w - 300, h / 2 - 150}, {w / 2 - 400, h + 500}, {w / 2 - 200, h / 2 - 200});

    addAsteroid({.at = {w - 300, h / 2 - 200}});
    addAsteroid({.at = {w / 2 - 250, h + 300}, .reach = 3});

    Radiation& beam = place<Beam>({.at = {w / 2, h / 2 + 250}, .z = 1}).radiation;
    // Only the picture is stretched, so its ends are harmless.
    beam.setScaleX(1.2f);
    place<HolePassage>({.black = {w / 2 - 300, h / 2 - 200},
                        .white = {w - 200, h + 300},
                        .push = {.force = {-2.5f, 0}, .after = 1},
                        .blackZ = -100});
    place<BlazingSun>({.at = {left + 250, beam.y() + 250}, .burstsOn = {exitGate()->tag(), beam.tag()}});
}

} // namespace game
