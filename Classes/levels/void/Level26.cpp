// Through a gap, through the hole and through another gap, on two asteroids and little energy.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Alternates gaps and a hole: from the first asteroid through the gap at h / 2 + 100 to the black
// hole, past the closed wall at h - 50, then from the second asteroid through the gap at h + 700.
DECLARE_LEVEL(Level26, 26);

Level26::Level26() : Level(26, holeVoidRules()) {
    rules.drain = 8;

    placeGates(h + 1080);
    placeCoins({w / 2 + 30, h + 600}, {w / 2 - 90, h / 2 - 80}, {w - 120, h + 140}, {w / 2 - 50, h / 2 + 300});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w - 200, h + 300}, .picture = 2});

    // The upper gap runs from w / 4 + 160 to 3 * w / 4, so it is w / 2 - 160 wide. The lower one
    // is 90 wider, as its right wall is shifted by that much.
    place<FixedBarrier>(FixedBarrier::flat({160, h + 700}, w / 4, w / 2 - 70).underHero());
    place<FixedBarrier>(FixedBarrier::flat({w, h + 700}, w / 4, w / 2 + 250).underHero());
    place<FixedBarrier>(FixedBarrier::flat({w + 90, h / 2 + 100}, w / 4, w / 2 + 200).underHero());
    place<FixedBarrier>(FixedBarrier::flat({160, h / 2 + 100}, w / 4, w / 2 - 90).underHero());
    place<FixedBarrier>(FixedBarrier::across(h - 50).underHero());

    place<HolePassage>({.black = {left + 200, h / 2 + 400},
                        .white = {left + 200, h + 400},
                        .push = {{2, 1}, 1},
                        .rearms = HolePassage::Rearms::AtExit,
                        .blocksTeleport = HolePassage::BlocksTeleport::Black,
                        .blackZ = -100});
}

} // namespace game
