// A beam laps the black hole widely and fast.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

// Keeps a beam circling the black hole, so the hero must time the way in.
DECLARE_LEVEL(Level38, 38);

Level38::Level38() : Level(38, stillRockVoidRules()) {
    rules.hero.spin = 10;

    placeGates(h + 1470);
    placeCoins({w / 2 + 250, h / 2}, {w / 2 + 150, h / 2 + 250}, {w / 2, h + 1150}, {w / 2 + 100, h - 200});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2, .heroSpin = 50});
    addAsteroid({.at = {w / 2 - 150, h + 900}, .picture = 2});

    // One point serves as hole and orbit centre, so the two move together. A lap is about 2513
    // units, and in 7.5 seconds that makes some 335 a second.
    const Vec2 hole{w / 2, h};
    place<Beam>({.at = hole, .rotation = 90, .orbit = {{.centre = hole, .radius = 400, .seconds = 7.5f}}});
    place<ThrownRock>({});

    place<HolePassage>({.black = hole, .white = {w - w / 16, h + 950}, .push = {{-4, 0}, 1}, .blackZ = 1});
}

} // namespace game
