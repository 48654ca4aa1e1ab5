// Two crystals fling a shrunk hero through a slowing field and a slanted wall.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Lines up a crystal asteroid, a slowing field, a flask and a slanted wall with a gap, in that
// order from the bottom, and sets a second crystal asteroid above the wall on the right.
DECLARE_LEVEL(Level79, 79);

Level79::Level79() : Level(79, solarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 1000);
    placeCoins({w / 2 - 300, h / 2 - 180}, {w - 150, h + 150}, {w / 2 + (tallPhone ? 50.0f : 0.0f), h - 200},
               {w / 2 + 50, h + 550});

    const Crystal crystal{4, Crystal::Flings::OnTouch};
    addAsteroid({.at = {w / 2 - 100, h / 2 - 200}, .crystal = crystal});
    addAsteroid({.at = {w - 250, h - 50}, .reach = 7, .turn = -0.25f, .crystal = crystal, .blocksTeleport = false});

    // The edges of the gap are fixed first, and each barrier's centre is then worked out from its
    // edge. To move the gap, change these two points.
    const Vec2 gapRight{w / 2 + (tallPhone ? 100.0f : 70.0f), h - 280};
    const Vec2 gapLeft{left + (tallPhone ? 350.0f : 400.0f), h - 200};
    place<FixedBarrier>(
        {.centre = gapRight + Vec2{(w + 100) / 4 - 90, -150}, .halfLength = (w + 100) / 4, .angle = -45});
    // Angles of -45 and -225 are half a turn apart, so both barriers slant the same way. If w is
    // 1080, the half-length of 540 covers about 382 units sideways, and the centre lies 380 left
    // of gapLeft, so the inner end comes out almost level with it in x.
    place<FixedBarrier>({.centre = gapLeft + Vec2{160 - w / 2, 320}, .halfLength = w / 2, .angle = -225});
    place<Potion>({.at = {w / 2, h / 2 + 320}, .z = 9});
    place<SlowingField>(SlowingField::stripAt({w / 2, h / 2 + 130}));
}

} // namespace game
