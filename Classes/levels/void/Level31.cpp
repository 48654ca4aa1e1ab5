// The first thrown rock, and a beam that sweeps aslant in front of the black hole.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

DECLARE_LEVEL(Level31, 31);

Level31::Level31() : Level(31, rockVoidRules()) {
    rules.ending.worldAfterBurst = EndingRules::WorldAfterBurst::Stops; // After the rock's blow too.
    rules.hero.shieldSpin = 1;

    placeGates(h + 2470);
    placeCoins({w / 2 - 150, h / 2 - 200}, {w / 2 - 300, h - 360}, {w / 2 - 50, h + 600}, {w / 2 - 50, h + 2300});

    addAsteroid({.at = {left + 200, bottom + 380}, .picture = 2});
    addAsteroid({.at = {left + 220, h - 200}, .picture = 2});
    addAsteroid({.at = {w / 2 - 70, h + 800}, .picture = 2, .tag = 2});
    addAsteroid({.at = {w - 220, h + 2100}, .picture = 2, .countsAsNear = false, .tag = 2});

    const float out = Radiation::pictureWidth() / 2;
    const float sweepRotation = -degrees(6);
    Radiation& sweeper = place<Beam>({.at = {w / 2, h + 300},
                                      .rotation = sweepRotation,
                                      .route = shuttle({w + out, h + 300 - out}, {-out, h + 300 + out}, 6)})
                             .radiation;
    // Until play begins the beam shows a slightly steeper slant than the one it sweeps at.
    place<OneOff>({.earlyTick = [this, &sweeper, sweepRotation] {
        sweeper.setRotation(ending.state() == RunState::Intro ? 200 : sweepRotation);
    }});
    place<ThrownRock>({.spin = 1});

    place<HolePassage>({.black = {w - 150, h + 350},
                        .white = {w - 220, h + 1400},
                        .push = {{0, 5}, 0.1f},
                        .rearms = HolePassage::Rearms::AtExit,
                        .blackZ = 1});
}

} // namespace game
