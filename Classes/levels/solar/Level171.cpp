// A wall closes the level, and only the black hole leads past it.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Sets up the whole level in its constructor and leaves the placed mechanics to run it. Heights
// count upward, mostly from h. The way up goes from the low asteroid to the passage at h + 800,
// skips the barrier, and ends at the gates at h + 3000.
DECLARE_LEVEL(Level171, 171);

Level171::Level171() : Level(171, innerSolarRules()) {
    placeGates(h + 3000);
    placeCoins({left + 270, h / 2 - 10}, {w / 2 - 250, h + 200}, {w / 2 - 100, h + 1700}, {w / 2 - 30, h + 2500});

    addAsteroid({.at = {w / 2, bottom + 400}, .crystal = Crystal{4, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {w / 2, h + 1600}, .reach = 3});
    place<PullingDrone>({.at = {w / 2 - 200, h + 400}, .z = 1});

    place<Aliens>({.aliens = {{.at = {w / 2 - 250, h - 400}}}});
    place<SlowingField>(SlowingField::stripAt({w / 2, h - 300}));
    place<PullingPlanet>({.at = {w + 600, h - 50}, .reach = 1.7f, .force = 0.3f});

    place<FixedBarrier>(FixedBarrier::across(h + 1000, 50));
    // The holes must stay on opposite sides of the barrier: 800 < 1000 < 1300. The push points at
    // the upper asteroid, as 300 times (-1, 1) leads from the white hole to w / 2, h + 1600.
    place<HolePassage>({.black = {w / 2 - 250, h + 800},
                        .white = {w / 2 + 300, h + 1300},
                        .push = {{-1, 1}},
                        .delay = 0.1f,
                        .blackZ = -100});

    place<Fleet>({.at = {w / 2 - 300, h + 1500}, .z = -100});
    place<Mine>({.at = {w / 2 + 250, h + 2100}, .z = 1});
    place<BlazingSun>({.at = {w / 2 - 250, h + 2500}});
}

} // namespace game
