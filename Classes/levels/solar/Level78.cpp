// A flask shrinks the hero for the one gap in a wall.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Potion.h"

namespace game {

// Builds a wall at h - 200 from two barriers that leave one gap, and puts the flask below it so
// that the hero meets it first.
DECLARE_LEVEL(Level78, 78);

Level78::Level78() : Level(78, solarRules()) {
    rules.opening.tutorial = 8;
    rules.exit.straightensHero = false;

    placeGates(h + 600);
    placeCoins({left + 150, h / 2 - 180}, {w / 2 + 150, h / 2 + 100}, {w / 2 + (tallPhone ? 35.0f : 0.0f), h - 200},
               {w / 2 - 50, h + 450});

    addAsteroid({.at = {w / 2 - 50, h / 2 - 150}});

    // The gap differs by screen. If w is 1080 and left is 0, it runs from 540 to 780 on a tall
    // phone and from 400 to 610 on others, and the coin at h - 200 hangs inside it at 575 or 540.
    const float gapLeft = tallPhone ? w / 2 : left + 400;
    const float gapRight = tallPhone ? w - 300 : w / 2 + 70;
    place<FixedBarrier>(FixedBarrier::span(h - 200, gapRight, gapRight + (w + 100) / 2));
    place<FixedBarrier>(FixedBarrier::span(h - 200, gapLeft, gapLeft - w));
    place<Potion>({.at = {w / 2, h / 2 + 280}, .z = 9});
}

} // namespace game
