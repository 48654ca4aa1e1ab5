// A maze of six walls, with a black hole behind each of its two gaps.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/OneOff.h"

namespace game {

// Leads the hero through two gaps on opposite sides, each with a black hole above it that passes
// the next wall up. The first hole clears the wall at h - 50, the second the one at h + 1100. An
// early tick keeps the stage's y from falling under -2100: -2300 becomes -2100, while -1500
// stands.
DECLARE_LEVEL(Level30, 30);

Level30::Level30() : Level(30, holeVoidRules()) {
    rules.gates.exitZ = 999;
    rules.drain = 8;

    placeGates(h + 2080);
    placeCoins({left + 90, h / 2 - 300}, {w / 2, h + 1400}, {left + 280, h + 720}, {w / 2 + 150, h / 2 + 200});

    addAsteroid({.at = {left + 220, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w - 200, h + 280}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 1550}, .picture = 2, .tag = 2});

    // Walls of a pair have equal lengths, so the gap's middle is halfway between their centres: w
    // / 2 - 174 here, and w / 2 + 125 for the pair at h / 2 + 100. Move one wall and the gap
    // shifts by half as much.
    place<FixedBarrier>(FixedBarrier::flat({-128, h + 700}, w / 4, 140).underHero());
    place<FixedBarrier>(FixedBarrier::flat({w - 220, h + 700}, w / 4, w / 2).underHero());
    place<FixedBarrier>(FixedBarrier::flat({w + 90, h / 2 + 100}, w / 4, w / 2 + 300).underHero());
    place<FixedBarrier>(FixedBarrier::flat({160, h / 2 + 100}, w / 4, w / 2 - 90).underHero());
    place<FixedBarrier>(FixedBarrier::across(h - 50).underHero());
    place<FixedBarrier>(FixedBarrier::flat({256, h + 1100}, w / 2, w - 200).underHero());

    place<HolePassage>({.black = {w - 200, h / 2 + 400},
                        .white = {left + 200, h + 250},
                        .push = {{2, 1}, 1},
                        .blocksTeleport = HolePassage::BlocksTeleport::Black,
                        .blackZ = 1});
    place<HolePassage>(
        {.black = {left + 150, h + 900}, .white = {w - 150, h + 1350}, .push = {{-2, 1}, 1}, .blackZ = 1});

    // The view stops a little short of the usual top.
    place<OneOff>({.earlyTick = [this] { stage.setY(std::max(stage.y(), -2100.0f)); }});
}

} // namespace game
