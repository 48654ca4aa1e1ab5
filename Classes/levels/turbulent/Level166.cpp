// Of two holes, the first sets the hero back and the second leads past the wall.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Lays out level 166 with two passages of opposite effect, and edits the second one's definition
// before it is placed.
DECLARE_LEVEL(Level166, 166);

Level166::Level166() : Level(166, deepTurbulentRules()) {
    placeGates(h + 4200);
    place<SlowingField>({.at = {w / 2, h / 2 + 400}, .z = -1});
    // The coins are not in order of height: the fourth, at h + 1830, lies below the third, at h +
    // 3160. Sorting them would swap which argument gets which place.
    placeCoins({w / 2 - 50, h / 2 - 50}, {w / 2 + 100, h + 700}, {w / 2 + 10, h + 3160}, {w / 2 - 200, h + 1830});

    addAsteroid({.at = {w / 2, bottom + 400}, .force = 1.75f, .crystal = Crystal{6}});
    addAsteroid({.at = {w / 2 + 300, h + 800}, .force = 3});
    addAsteroid({.at = {w / 2 + 250, h + 1700}, .force = 2});
    const Vec2 lift{w / 2 - 200, h + 2700};
    const Asteroid& fourth =
        addAsteroid({.at = lift, .force = 2, .route = shuttleAfterRest(lift, {0, 800}, 6), .blocksTeleport = false});

    place<FixedBarrier>(FixedBarrier::across(h + 2200, 50));
    place<HolePassage>(HolePassage::quick({w / 2 + 100, h + 300}, {w / 2 - 200, h + 100}, {.force = {0, 1}}));
    // Only the first passage lets the planet go.
    HolePassage::Def through = HolePassage::quick({w / 2 - 250, h + 2000}, {w / 2 + 250, h + 2400}, {.force = {-2, 2}});
    // The flag must be cleared before place receives the definition. The first passage goes
    // straight from quick to place and keeps the preset.
    through.pausesPlanets = false;
    place<HolePassage>(through);
    place<PullingPlanet>(PullingPlanet::shortRange({left - 600, h + 800}));

    const Vec2 home{w / 2 + 400, h + 1300};
    // The route starts from home, 100 below the beam's own place, and spans 800 sideways. As the
    // rotation is 30 and the track angle -30, change both together.
    place<Beam>(
        {.at = {w / 2 + 400, h + 1400}, .rotation = 30, .route = shuttle(home, alongTrack(home, -30, w / 2 - 400), 5)});
    place<BlazingSun>({.at = {w / 2 + 280, h + 3400}, .burstsOn = {fourth.tag()}});
}

} // namespace game
