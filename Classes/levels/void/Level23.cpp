// A relay: two walls close the level, and only the holes lead past them.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

DECLARE_LEVEL(Level23, 23);

Level23::Level23() : Level(23, holeVoidRules()) {
    // The hero flies behind the two upper asteroids and behind the exit.
    rules.gates.heroZ = 2;
    rules.gates.exitZ = 5;
    rules.opening.fanfareOnlyOnSkip = false;
    rules.hero.shieldSpin = Coupling::idleSpin;

    placeGates(h + h / 2 + 980);
    placeCoins({w - 100, h / 2 - 330}, {w / 2, h / 2 - 100}, {130, h / 2 + 480}, {w / 2, h + h / 2});

    addAsteroid({.at = {w - 240, bottom + 380}, .picture = 2, .force = 1.75f});
    addAsteroid({.at = {w / 2 - 240, h}, .picture = 2}).setZ(2);
    addAsteroid({.at = {w / 2 - 240, h + 3 * h / 4 - 100}, .picture = 2}).setZ(3);

    place<FixedBarrier>(FixedBarrier::flat({0, h / 2 + 100}, w, 0).underHero());
    place<FixedBarrier>(FixedBarrier::flat({0, h + h / 4}, w, 0).underHero());

    const auto relay = [this](Vec2 black, Vec2 white) {
        place<HolePassage>({.black = black,
                            .white = white,
                            .push = {{-6, 0}, 1},
                            .blocksTeleport = HolePassage::BlocksTeleport::Black,
                            .blackZ = -100});
    };
    relay({w / 2 - 300, h / 2 - 120}, {w / 2 + 250, h + 200});
    relay({w / 2 + 250, h / 2 + 250}, {w - 150, h + h / 2});
}

} // namespace game
