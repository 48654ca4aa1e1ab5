// The first black hole: one screen, cut in two by a wall.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Fits the whole level below h, so the camera does not follow. The wall at h / 2 + 100 parts the
// only asteroid from the exit, and the hole leads from h / 2 - 90 below it to h / 2 + 350 above.
DECLARE_LEVEL(Level21, 21);

Level21::Level21() : Level(21, holeVoidRules()) {
    // The whole struct is replaced, so opening fields not named here fall back to their own
    // defaults.
    rules.opening = {.tutorial = 3, .waits = OpeningRules::Wait::Nothing, .fanfare = false};
    rules.camera.follow = CameraRules::Follow::None;
    rules.margins.aboveExit = 700;
    rules.ending.leavesGhost = true;
    rules.drain = 8;

    placeGates(h - 31);
    placeCoins({w / 2 + 60, h / 2 - 50}, {w - 90, h / 2 - 100}, {w - 90, h / 2 - 350}, {w / 2 - 150, h / 2 - 50});

    addAsteroid({.at = {w - 220, bottom + 380}, .picture = 2});

    place<FixedBarrier>(FixedBarrier::across(h / 2 + 100).underHero());

    place<HolePassage>({.black = {left + 160, h / 2 - 90},
                        .white = {w - 230, h / 2 + 350},
                        .push = {{-0.5f, 1}, 1.1f},
                        .rearms = HolePassage::Rearms::Never,
                        .blocksTeleport = HolePassage::BlocksTeleport::Black,
                        .blackZ = -100});
}

} // namespace game
