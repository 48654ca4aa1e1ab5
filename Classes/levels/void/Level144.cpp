// The last dark level: three narrow doors, a hole that leads on, and one that leads back.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/RoamingVoid.h"

namespace game {

// Leads the hero up through three doors made of paired walls, then past a spinning beam to the
// exit at h + 4000. One hole starts between the second and third doors and skips the third. The
// other lies level with the beam and throws the hero back below the second door.
DECLARE_LEVEL(Level144, 144);

Level144::Level144() : Level(144, darkVoidRules()) {
    rules.gates.heroZ = 7;
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(h + 4000);
    placeCoins({w - 110, h / 2 - 100}, {w - 110, h + 370}, {w / 2 + 150, h + 1650}, {w - 110, h + 2750});

    addAsteroid({.at = {w / 2 - 250, bottom + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 250, bottom + 400}});
    addAsteroid({.at = {w / 2 - 250, h - 200}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 450}});
    addAsteroid({.at = {w / 2, h + 1650}});
    addAsteroid({.at = {w / 2 + 250, h + 2750}});
    addAsteroid({.at = {w / 2 - 250, h + 2750}});

    for (const float y : {h / 2 + 100, h + 100, h + 800}) {
        // The right wall begins at 610 and the left one ends at w - 610, so the door is 1220 - w
        // wide and narrows as w grows.
        place<FixedBarrier>(FixedBarrier::flat({w / 2 + 660, y}, (w + 100) / 2, w / 2 + 150));
        place<FixedBarrier>(FixedBarrier::flat({w / 2 - 660, y}, (w + 100) / 2, w / 2 - 150));
    }

    place<HolePassage>({.black = {w / 2 - 250, h + 450}, .white = {w / 2, h + 1150}, .push = {{0, 3}}, .blackZ = 1});
    // The setback drops the hero from h + 2300 to h - 200 and pushes left, towards the asteroid at
    // the same height.
    place<HolePassage>(
        {.black = {w / 2 + 300, h + 2300}, .white = {w / 2 + 250, h - 200}, .push = {{-3, 0}}, .blackZ = 1});

    place<RoamingVoid>({});
    place<Beam>({.at = {w / 2, h + 2300}, .spin = Coupling::idleSpin, .z = 2});
    place<Darkness>({.lights = {{w / 2 + 100, h + 450}, {w - 370, h + 2600}, {w / 2 - 100, h + 1800}}});
}

} // namespace game
