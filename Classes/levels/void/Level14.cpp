// A slalom of slanted beams, the last of which slides.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

// Threads five asteroids between five beams tilted by 25 degrees. Read by height and not in list
// order, the tilts alternate: -25 at the bottom, then 25, and so on up to the sliding one.
DECLARE_LEVEL(Level14, 14);

Level14::Level14() : Level(14, beamVoidRules()) {
    placeGates(h + 1470);
    placeCoins({w / 2, h + 250}, {w / 2 - 150, h / 2 + 250}, {w / 2 - 100, h + 1050}, {w / 2 - 190, h / 2});

    addAsteroid({.at = {w / 2 + 50, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2 + 350, h / 2 + 800}, .picture = 2});
    addAsteroid({.at = {w / 2 - 250, h - 300}, .picture = 2});
    addAsteroid({.at = {w / 2 - 50, h + 400}, .picture = 2});
    addAsteroid({.at = {w / 2 - 240, h + 1100}, .picture = 2, .flipsHeroSpin = true, .mirrored = true});

    place<Beam>({.at = {left + 220, h + 100}, .rotation = 25});
    place<Beam>({.at = {w / 2 + 180, h / 2 + 200}, .rotation = -25});
    place<Beam>({.at = {w / 2 + 200, h + 680}, .rotation = 25});
    place<Beam>({.at = {left - 200, h + 500}, .rotation = -25});

    const Vec2 middle{w / 2 - 100, h + 900};
    // Half the travel each way from the middle. A picture 900 wide gives 450 across and 220 up, a
    // slope of about 26 degrees, close to the beam's own tilt.
    const Vec2 slide{Radiation::pictureWidth() / 2, 220};
    place<Beam>({.at = middle, .rotation = -25, .route = shuttle(middle - slide, middle + slide)});
}

} // namespace game
