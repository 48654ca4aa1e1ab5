// A beam circles the black hole, and the hero rolls the other way round both asteroids.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

DECLARE_LEVEL(Level36, 36);

Level36::Level36() : Level(36, stillRockVoidRules()) {
    rules.hero.spin = 0;

    placeGates(h + 1470);
    placeCoins({w / 2 - 250, h / 2}, {w / 2 - 150, h / 2 + 250}, {w / 2, h + 1150}, {w / 2 - 100, h - 200});

    for (const Vec2 at : {Vec2{w / 2, bottom + 380}, Vec2{w / 2 - 150, h + 900}})
        addAsteroid({.at = at, .picture = 2, .heroSpin = 50, .flipsHeroSpin = true, .mirrored = true});

    const Vec2 hole{w / 2, h};
    place<Beam>({.at = {4 * w, h}, .rotation = -25}); // Far out of sight.
    place<Beam>({.at = hole, .rotation = 45, .orbit = {{.centre = hole, .radius = 240, .seconds = 10}}});
    place<ThrownRock>({});

    place<HolePassage>({.black = hole,
                        .white = {w - w / 16, h + 850},
                        .push = {{-3, 0}, 1},
                        .rearms = HolePassage::Rearms::AtExit,
                        .blackZ = 1});
}

} // namespace game
