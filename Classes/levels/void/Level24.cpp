// The black hole lies over a slanted wall, and a gap in the last wall leads to the exit.

#include "levels/Families.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Closes the lower part with a wall at h / 2 + 500 that only the hole gets past, and shields the
// black hole from below with a slanted wall. Above, one asteroid at h + 200 serves the throw
// through the last gap.
DECLARE_LEVEL(Level24, 24);

Level24::Level24() : Level(24, holeVoidRules()) {
    rules.gates.heroZ = 0;

    placeGates(h + 780);
    placeCoins({left + 290, h / 2 - 300}, {w / 2 + 150, h + 200}, {w / 2, h + 600}, {w / 2 + 120, h - 500});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {left + 200, h / 2 + 200}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 200}, .picture = 2});

    place<FixedBarrier>(FixedBarrier::across(h / 2 + 500).underHero());
    // The type is spelled out because underHero() is called on the definition, and a bare braced
    // list has no methods.
    place<FixedBarrier>(FixedBarrier::Def{.centre = {w / 2 + 550, h / 2 - 150},
                                          .halfLength = w / 2,
                                          .angle = -25,
                                          .stream = {{.from = {w / 2 + 100, h / 2 + 50}, .rotation = 25}}}
                            .underHero());
    // This wall begins at 3 * w / 4 - 50 and the next ends at w / 4 + 64, which leaves a gap of w
    // / 2 - 114.
    place<FixedBarrier>(FixedBarrier::flat({w - 50, h + 500}, w / 4, w / 2 + 200).underHero());
    place<FixedBarrier>(FixedBarrier::flat({64, h + 500}, w / 4, 280).underHero());

    place<HolePassage>({.black = {w - 200, h / 2 + 200},
                        .white = {w - 170, h},
                        .push = {{-1, 1}, 1},
                        .rearms = HolePassage::Rearms::AtExit,
                        .blocksTeleport = HolePassage::BlocksTeleport::Black,
                        .blackZ = -100});
}

} // namespace game
