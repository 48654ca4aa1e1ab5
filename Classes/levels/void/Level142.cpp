// Three gliding asteroids ferry the hero through the dark.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/RoamingVoid.h"

namespace game {

// Sets three asteroids moving on their own tracks and puts a barrier, two beams, a roaming void
// and three traps around them. Once these are in, the shield and the traps share one coupling that
// keeps them from turning, and the void gets a turn of 0.
DECLARE_LEVEL(Level142, 142);

Level142::Level142() : Level(142, darkVoidRules()) {
    placeGates(h + 2500);
    placeCoins({w / 2, h / 2 - 270}, {w / 2 + 100, h / 2 + 300}, {w / 2 + 200, h + 1460}, {w / 2 - 200, h + 1730});

    // These points serve twice, as an asteroid's place and as the base of its track, so the two
    // cannot drift apart.
    const Vec2 low{w / 2 - 200, bottom + 450};
    const Vec2 middle{w / 2, h / 2 + 200};
    const Vec2 high{w / 2 + 300, h + 500};
    addAsteroid({.at = low, .route = shuttleAlong(low, 165, w - 300, 6), .releaseStopsAllSounds = true});
    addAsteroid({.at = middle,
                 .reach = 3,
                 .turn = -Coupling::idleSpin,
                 .heroSpin = -50,
                 .route = shuttleAlong(middle, 75, w - 300, 10)});
    addAsteroid({.at = high, .reach = 3, .route = shuttleAlong(high, 100, w / 2, 14)});

    // With half its length at w / 2 + 50, the barrier runs from -490 to w - 390 and leaves the
    // right side open.
    place<FixedBarrier>(FixedBarrier::flat({w / 2 - 440, h / 2 + 80}, (w + 100) / 2, w / 2 + 100));
    place<Beam>(Beam::sweeping({w / 2 - 300, exitY() - 300}));
    place<Beam>(Beam::sweeping({w / 2 - 300, h + 500}));
    place<Darkness>({.lights = {{w / 2 - 80, h + 100}}});

    // Nothing turns here but the asteroids.
    const Coupling upright{.angle = Coupling::Angle::Apart, .spin = std::nullopt};
    shield.coupling = upright;
    place<RoamingVoid>({.turn = 0});
    // The coupling can only be set on traps that exist, so they are placed first and then walked
    // through traps().
    for (BubbleTrap* trap : place<DriftingTraps>({.heights = {h / 2, h + 100, h + 1500}}).traps())
        trap->coupling = upright;
}

} // namespace game
