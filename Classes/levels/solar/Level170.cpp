// A crystal throws the hero between two exploding planets. The black hole near the top leads back down.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Lays out level 170, which uses the inner solar rules and its own camera settings. A crystal
// asteroid near the bottom starts the way up between two mines; a drone, a second asteroid,
// aliens, ships, a beam and a sun follow. The passage near the top works against the player, as
// its white hole lies below the mines. The drone and the passage are kept by reference just long
// enough to adjust their couplings.
DECLARE_LEVEL(Level170, 170);

Level170::Level170() : Level(170, innerSolarRules()) {
    rules.opening.panMargin = 35;
    rules.camera.follow = CameraRules::Follow::DirectThenEased;
    rules.camera.dragSmoothing = 0.01f;
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(h + 3000);
    placeCoins({left + 270, h / 2 - 180}, {w - 30, h + 250}, {w / 2 - 10, h + 1050}, {w / 2 - 30, h + 2000});

    addAsteroid({.at = {w / 2, bottom + 450},
                 .heroSpin = -50,
                 .mirrored = true,
                 .crystal = Crystal{5, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {w / 2 - 200, h + 1500}, .reach = 3});
    Drone& drone = place<PullingDrone>({.at = {w / 2 + 250, h + 400}, .z = 1}).drone;
    // Set on the placed drone itself, after place has built it.
    drone.coupling.angle = Coupling::Angle::BodyLeadsMirrored;

    place<Aliens>({.aliens = {{.at = {left + 200, h + 500}}, {.at = {w / 2 + 300, h + 1700}}}});
    place<Fleet>({.at = {w / 2 + 200, h + 600}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w / 2 - 100, h + 200}, .z = -100});
    // The mines mirror each other, 300 to either side of w / 2, and the slowing strip lies centred
    // 100 above them.
    place<Mine>({.at = {w / 2 - 300, h - 400}, .z = 1});
    place<Mine>({.at = {w / 2 + 300, h - 400}, .z = 1});
    place<SlowingField>(SlowingField::stripAt({w / 2, h - 300}));
    const Vec2 beamStart{w / 2 - 600, h + 1000};
    // The beam's rotation and the route's angle are the same number with opposite signs, so change
    // them as a pair.
    place<Beam>({.at = beamStart, .rotation = 160, .route = shuttleAlong(beamStart, -160, w / 2 + 300, 3), .z = 1});
    place<BlazingSun>({.at = {w - 150, h + 2400}});

    // From h + 2200 back to h - 700 is a drop of 2900, ending 300 below the mines. The push points
    // down as well.
    HolePassage& passage = place<HolePassage>({.black = {w / 2 - 250, h + 2200},
                                               .white = {w / 2 + 300, h - 700},
                                               .push = {{-1, -1}},
                                               .delay = 0.1f,
                                               .blackZ = -100});
    passage.blackHole.coupling.angle = Coupling::Angle::BodyLeads;
}

} // namespace game
