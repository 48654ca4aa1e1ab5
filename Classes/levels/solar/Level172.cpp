// Three loose rocks can be knocked into an exploding planet and into snowballs, to clear the way.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Lays out the level once and ties three loose rocks to the planet with small checks that run
// during play. The other mechanics are set up by their own placements. The planet must be placed
// before the checks that refer to it, so its line comes ahead of the last loop.
DECLARE_LEVEL(Level172, 172);

Level172::Level172() : Level(172, innerSolarRules()) {
    placeGates(h + 3500);
    placeCoins({left + 270, h / 2 - 150}, {w / 2 - 250, h + 250}, {w / 2 + 100, h + 1650}, {w / 2 - 30, h + 3000});

    addAsteroid({.at = {w / 2 - 250, h + 2200}});
    place<PullingDrone>({.at = {w / 2, bottom + 450}, .z = 1});
    place<PullingDrone>({.at = {w / 2 - 250, h + 500}, .z = 1});
    place<PullingDrone>({.at = {w / 2 + 250, h + 1100}, .z = 1});

    place<Aliens>({.aliens = {{.at = {left + 200, h + 1500}}}});
    place<Fleet>({.at = {w / 2 + 350, h - 600}, .fires = Fleet::leftward, .z = -100});
    place<StoneCannon>({.y = h - 400});
    place<HolePassage>({.black = {w / 2 + 250, h + 500},
                        .white = {w / 2 - 250, h + 800},
                        .push = {{0, -1}},
                        .delay = 0.1f,
                        .blackZ = -100});
    // Serves as the beam's position and as the start of its route, so the two cannot drift apart.
    // The route's angle is the beam's rotation negated, 30 and -30; change them together.
    const Vec2 beamStart{w / 2 + 500, h + 1300};
    place<Beam>({.at = beamStart, .rotation = 30, .route = shuttleAlong(beamStart, -30, w / 2 - 600, 3), .z = 1});
    place<BlazingSun>({.at = {w / 2 + 250, h + 2900}});

    for (const float y : {h, h + 2700})
        for (const float x : {left + 150, left + 400})
            place<Frost>({.at = {x, y}, .rocksAbsorb = true});

    ExploadingPlanet& planet = place<Mine>({.at = {w / 2 + 250, h - 200}, .z = 1}).planet;
    // Each pass adds a rock and its own check, so a hit by one rock is enough. The lambda captures
    // references, not copies: it sees where both objects are now, and both must live as long as
    // the check does.
    for (const float x : {left + 550, left + 700, left + 850}) {
        const BarrierObject& rock = place<Boulder>({.at = {x, h / 2 + 200}, .knocks = false}).rock;
        place<OneOff>({.earlyTick = [&rock, &planet] {
            if (rock.boundingBox().intersects(planet.boundingBox()))
                planet.Expload();
        }});
    }
}

} // namespace game
