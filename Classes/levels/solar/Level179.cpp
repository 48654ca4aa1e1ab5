// The only asteroid is a crystal, with a slowing field above it and a row of snowballs beyond.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/SlowingField.h"
#include "play/mechanics/Springboard.h"
#include "play/mechanics/Turret.h"

namespace game {

// Places the level as a chain of stops: two drones, the crystal at h + 880 and a third drone at h
// + 2000. Ships and a turret cover the first stretch, and the beam slides below the crystal. Ice,
// an alien and a sun fill the last stretch before the gates.
DECLARE_LEVEL(Level179, 179);

Level179::Level179() : Level(179, innerSolarRules()) {
    placeGates(h + 3500);
    placeCoins({left + 180, h / 2 - 180}, {w / 2 - 150, h - 140}, {w / 2 + 100, h + 700}, {w / 2, h + 2850});

    addAsteroid({.at = {w / 2, h + 880}, .crystal = Crystal{6, Crystal::Flings::OnTouch}});
    place<PullingDrone>({.at = {w / 2 - 100, bottom + 450}, .z = 1});
    place<PullingDrone>({.at = {w / 2 - 200, h + 50}, .z = 1});
    place<PullingDrone>({.at = {w / 2, h + 2000}, .z = 1});

    for (const float y : {h - 1000, h - 600, h - 200})
        place<Fleet>({.at = {w / 2 + 300, y}, .fires = Fleet::leftward, .z = 1});
    place<Turret>({Turret::onLeft, h - 500});

    place<Springboard>({.at = {w, h + 400}});
    const Vec2 beamStart{w / 2 - 100, h + 500};
    // Taking the end's y from beamStart keeps the slide level. It covers 200, from w / 2 - 100 to
    // w / 2 - 300.
    place<Beam>({.at = beamStart, .route = shuttle(beamStart, {w / 2 - 300, beamStart.y}), .z = 1});
    place<SlowingField>({.at = {w / 2, h + 1500}, .z = -1});
    // Two snowballs stand at each side, which leaves the middle open above the last drone.
    for (const float x : {left + 100, left + 350, w - 350, w - 100})
        place<Frost>({.at = {x, h + 2600}});
    place<Aliens>({.aliens = {{.at = {left + 150, h + 2900}}}});
    place<BlazingSun>({.at = {w / 2 + 290, h + 3200}});
}

} // namespace game
