// The holes lead past a sun, and a planet pulls from the left.

#include "levels/Families.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Joins a black hole below h to a white hole 900 short of the exit and hangs a sun just above the
// black one, while a planet outside the left edge pulls at whatever climbs past.
DECLARE_LEVEL(Level88, 88);

Level88::Level88() : Level(88, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.ending.burnDelay = 0.2f;
    rules.ending.burnPanelDelay = 1;

    placeGates(h + 2000);
    placeCoins({w - 250, h / 2 - 380}, {w / 2 + 150, h / 2 + 300}, {w / 2 - 280, h + 1250}, {w / 2 + 100, 2 * h + 200});

    addAsteroid({.at = {w - 250, bottom + 450}});
    addAsteroid({.at = {left + 250, exitY() - 600}, .force = 2});

    place<PullingPlanet>({.at = {left - 600, h + 200}, .reach = 1.7f, .force = 0.3f});
    // The reference reaches into the passage just placed, because the sun below is positioned from
    // the hole's actual height. The push leans slightly left as it sends the hero up, towards the
    // asteroid 300 units above the white hole.
    const Hole& hole = place<HolePassage>({.black = {w / 2, h - 200},
                                           .white = {w / 2 + 200, exitY() - 900},
                                           .push = {.force = {-0.2f, 2}, .after = 1.1f},
                                           .spin = 2.5f,
                                           .blackZ = -90,
                                           .whiteZ = -90})
                           .blackHole;
    // Half the hole's height plus 50 keeps the sun clear of its upper rim: a hole 200 high would
    // put the sun 150 above the hole's centre.
    place<BlazingSun>({.at = {w / 2 + 140, hole.y() + hole.height() / 2 + 50}, .burstsOn = {GravityPlanet::usualTag}});
}

} // namespace game
