// Three turning beams on the way to the black hole. Clearing it marks Turbulent Space as reached.

#include "app/Keys.h"
#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

DECLARE_LEVEL(Level040, 40);

Level040::Level040() : Level(40, stillRockVoidRules()) {
    rules.coinIconOpens = 1;
    // The shield turns only as knocks turn it.
    rules.hero.shieldSpin.reset();
    shield.coupling.spin.reset();

    placeGates(h + 1470 + h / 2);
    placeCoins({w / 2 + 200, h / 2 - 200}, {w / 2 + 180, h / 2 + 250}, {w / 2 - 100, h + 200}, {w / 2 - 140, h + 1150});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2 + 250, h + 800}, .picture = 2});
    addAsteroid({.at = {w / 2, h}, .picture = 2, .turn = -Coupling::idleSpin, .flipsHeroSpin = true});

    place<FixedBarrier>(FixedBarrier::flat({0, h + 1470}, w, 0).underHero());

    place<Beam>({.at = {w / 4, h + 800}, .turn = {{.seconds = 20, .angle = -360}}});
    place<Beam>({.at = {w / 2, h + 1250}, .turn = {{.seconds = 20, .angle = 360}}});
    place<Beam>({.at = {w / 2, 5 * h / 8}, .rotation = 45, .turn = {{.seconds = 15, .angle = -360}}});
    place<ThrownRock>({.spin = std::nullopt});

    // This hole swallows the hero out of its shield, which keeps its size.
    place<HolePassage>({.black = {w / 8, h + 1250},
                        .white = {w - w / 16, h + 1770},
                        .push = {{-1, 1}, 1},
                        .blocksTeleport = HolePassage::BlocksTeleport::Black,
                        .blackZ = 1,
                        .onSwallow = [this] { shield.stopActions(); }});

    place<OneOff>({.levelCleared = [] {
        settings().setBool(keys::turbulentReached, true);
        settings().flush();
    }});
}

} // namespace game
