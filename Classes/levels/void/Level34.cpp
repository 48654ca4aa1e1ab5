// An upright beam rides up and down before the black hole, and three more guard the exit.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

// Bars the way at h - 20, so that the black hole at h - 200 carries the hero on to h + 300. The
// push there is mostly upward, 8 against 1.5 sideways, towards the asteroid at h + 1300 and the
// beams before the exit.
DECLARE_LEVEL(Level34, 34);

Level34::Level34() : Level(34, rockVoidRules()) {
    rules.ending.worldAfterBurst = EndingRules::WorldAfterBurst::Stops; // After the rock's blow too.
    placeGates(h + 2470);
    placeCoins({w / 2 + 150, h / 2 - 200}, {w / 2 + 250, h - 400}, {w / 2 - 150, h + 600}, {w / 2 - 60, h + 2300});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 1300}, .picture = 2});

    place<FixedBarrier>(FixedBarrier::flat({w / 2, h - 20}, (w + 100) / 2, w - 350).underHero());

    const float out = Radiation::pictureWidth() / 2;
    // Both ends of the ride share one x, 120 to the left of the black hole, so the beam stays
    // between the hole and the middle. With h at 1600 it travels from 1100 to 2200, passing the
    // hole's height of 1400.
    place<Beam>(
        {.at = {w - 320, h - 200}, .rotation = -90, .route = shuttle({w - 320, h / 2 + 300}, {w - 320, h + 600}, 6)});
    place<Beam>({.at = {w / 2, h + 2200}, .route = shuttle({-out, h + 2200}, {w + out, h + 2200}, 6)});
    place<Beam>({.at = {left - 60, h + 1900}});
    place<Beam>({.at = {w + 60, h + 1900}});
    place<ThrownRock>({});

    place<HolePassage>({.black = {w - 200, h - 200},
                        .white = {left + 220, h + 300},
                        .push = {{1.5f, 8}, 1},
                        .rearms = HolePassage::Rearms::AtExit,
                        .blackZ = 1});
}

} // namespace game
