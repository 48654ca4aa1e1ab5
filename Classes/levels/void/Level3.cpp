// Up the middle, through a pair of asteroids and over two long gaps.

#include "app/Utils.h"
#include "levels/Families.h"
#include "play/mechanics/OneOff.h"

namespace game {

DECLARE_LEVEL(Level3, 3);

Level3::Level3() : Level(3, voidRules()) {
    rules.exit.when = ExitRules::When::AfterStep;
    rules.coinsSparkle = false;

    placeGates(h + 2500);
    placeCoins({w / 2 - 150, h / 2 - 300}, {w / 2 - 100, h / 2 + 370}, {w / 2 + 150, h + 750}, {w / 2 - 50, h + 1480});

    addAsteroid({.at = {w / 2, bottom + 380}});
    addAsteroid({.at = {w - 220, h / 2 + 600}});
    addAsteroid({.at = {200, h / 2 + 600}});
    addAsteroid({.at = {w / 2, h + 900}});
    addAsteroid({.at = {w / 2, h + 1680}});

    // A magnet that is spent during the pan waits for play to begin.
    const auto deferMagnet = [this, waiting = false]() mutable {
        if (ending.state() == RunState::Intro && Utils::GetClickedItemType() == PowerUp::Magnet) {
            Utils::setClickedItemType(PowerUp::None);
            waiting = true;
        } else if (ending.state() == RunState::Playing && std::exchange(waiting, false)) {
            powerUps.grant(PowerUp::Magnet);
        }
    };
    place<OneOff>({.earlyTick = deferMagnet});
}

} // namespace game
