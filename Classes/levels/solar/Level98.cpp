// The holes lead past a sweeping beam and two aliens.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Places one asteroid low on the right and a black hole across from it on the left, which leads
// above both the sweeping beam and the pair of aliens.
DECLARE_LEVEL(Level98, 98);

Level98::Level98() : Level(98, solarRules()) {
    rules.beams = {.sound = "explosion.ogg", .burstDelay = 0};

    placeGates(h + 1300);
    placeCoins({left + 250, h / 2 + 50}, {w - 50, h / 2 - 200}, {w / 2 + 80, h / 2 + 20}, {w / 2, 2 * h - 300});

    addAsteroid({.at = {w - 200, h / 2 - 250}});

    place<Aliens>({.aliens = {{.at = {w - 200, h - 100}}, {.at = {left + 200, h - 100}}},
                   .grip = Aliens::Grip::ByFirst,
                   .z = 10});
    // The passage does not rearm, so the hero gets one trip. The push points straight up, to the
    // exit 500 above the white hole.
    place<HolePassage>({.black = {left + 150, h / 2},
                        .white = {w / 2, exitY() - 500},
                        .push = {.force = {0, 2}, .after = 1.1f},
                        .rearms = HolePassage::Rearms::Never,
                        .blackZ = -997,
                        .whiteZ = -997});

    Radiation& sweeper = place<Beam>({.at = {w, h / 2 + 300}}).radiation;
    // The route needs the beam's own y and width, so it can be set only once the beam is placed.
    // If w is 1080, left is 0 and the beam is 600 wide, it runs from x 2160 to -600, which takes
    // it right off the screen on either side.
    sweeper.travel(sweep(sweeper.y(), 2 * w, left - sweeper.width(), 5));
    // The beam under the white hole is only a wall.
    stage.add<Radiation>(freshTag(), 0, &world, Vec2{w / 2, exitY() - 700});
}

} // namespace game
