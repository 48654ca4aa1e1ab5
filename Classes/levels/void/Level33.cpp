// Between two beams to the black hole, and past a sweeping one into the exit.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

// Sends the hero between two still beams to a black hole, which leads from h - 260 past the wall
// at h - 20 to h + 300. From there the climb meets a beam that sweeps 70 below the gates' height,
// while another sweeps 230 above it.
DECLARE_LEVEL(Level33, 33);

Level33::Level33() : Level(33, rockVoidRules()) {
    rules.ending.worldAfterBurst = EndingRules::WorldAfterBurst::Stops; // After the rock's blow too.
    placeGates(h + 1470);
    placeCoins({w / 2 - 150, h / 2 - 150}, {w / 2, h + 1200}, {w / 2 - 50, h + 600}, {w / 2 - 150, h - 360});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 800}, .picture = 2});

    place<FixedBarrier>(FixedBarrier::across(h - 20, 50).underHero());

    // Half a picture beyond each side takes a level beam just out of the way: if the picture were
    // 400 wide, a centre at w + 200 would put its near edge at w.
    const float out = Radiation::pictureWidth() / 2;
    place<Beam>({.at = {w / 2, h + 1400}, .route = shuttle({w + out, h + 1400}, {-out, h + 1400}, 6)});
    place<Beam>({.at = {w / 2, h + 1700}, .route = shuttle({-out, h + 1700}, {w + out, h + 1700}, 4)});
    place<Beam>({.at = {left - 60, h / 2 + 200}});
    place<Beam>({.at = {w + 60, h / 2 + 200}});
    place<ThrownRock>({});

    place<HolePassage>({.black = {left + 200, h - 260},
                        .white = {w - 220, h + 300},
                        .push = {{-2, 2}, 1},
                        .rearms = HolePassage::Rearms::AtExit,
                        .blackZ = 1});
}

} // namespace game
