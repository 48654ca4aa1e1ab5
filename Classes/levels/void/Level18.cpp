// Three still beams between two that slide, one over the start and one under the exit.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

DECLARE_LEVEL(Level18, 18);

Level18::Level18() : Level(18, beamVoidRules()) {
    placeGates(h + 1550);
    placeCoins({w - 50, h / 2 + 180}, {w / 2, h + 900}, {w - 260, h + 400}, {w / 2 + 50, h / 2 - 150});

    addAsteroid({.at = {w / 2 + 250, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2 + 250, h / 2 + 300}, .picture = 2});
    addAsteroid({.at = {w / 2 - 250, h + 140}, .picture = 2});
    addAsteroid({.at = {w - 150, h + 600}, .picture = 2});
    addAsteroid({.at = {w / 2 - 230, h + 950}, .picture = 2, .heroSpin = 500, .flipsHeroSpin = true, .mirrored = true});

    const Vec2 first{w / 2 + 280, h / 2 - 200};
    const Vec2 last{w / 2 + 250, h + 1300};
    // Its first leg ends where it stands, so this beam rests before it sets off.
    place<Beam>({.at = first, .rotation = 45, .route = shuttle({230, h / 2 + 340}, first, 3, 2)});
    place<Beam>({.at = {w / 2 - 350, h / 2 + 450}, .rotation = 30});
    place<Beam>({.at = {w / 2 + 400, h + 150}, .rotation = -25});
    place<Beam>({.at = {w / 2 - 250, h + 600}});
    place<Beam>({.at = last, .route = shuttle(last, {w / 2 + 500, 2750}, 5, 2)});
}

} // namespace game
