// Two beams that turn as they sweep.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Strings three asteroids up the level among two turning beams and two planets. Gates and
// asteroids go in first, because the coins are measured from them.
DECLARE_LEVEL(Level46, 46);

Level46::Level46() : Level(46, planetTurbulentRules()) {
    rules.hero.circlesBlockTeleport = true;
    rules.beams.sound = "explosion.ogg";

    const Gate& exit = placeGates(h + 2580);

    const Asteroid& first = addAsteroid({.at = {w / 2, bottom + 500}, .force = 1.75f});
    const Asteroid& second =
        addAsteroid({.at = {w / 2 + 150, h + 300}, .reach = 3, .force = 3.5f, .turn = -0.25f, .heroSpin = -50});
    const Asteroid& third = addAsteroid({.at = {left + 240, h + 1000}, .reach = 3, .force = 3.5f});

    // One asteroid's height spaces three coins: if it is 200, they sit 240 above the first
    // asteroid, 40 above the second and 200 above the third.
    const float rock = first.height();
    placeCoins(first.position() + Vec2{100, 1.2f * rock}, second.position() + Vec2{0, 1.2f * rock - 200},
               third.position() + Vec2{0, rock}, exit.position() - Vec2{exit.width() / 8, 3 * exit.height()});

    const float beam = Radiation::pictureWidth();
    place<Beam>(
        {.at = {w / 2, h - 150}, .route = sweep(h - 150, -w / 2 - beam, w / 2 + beam, 7), .turn = Beam::Turn{10, 360}});
    place<Beam>({.at = {w - 140, h + 1800},
                 .route = sweep(h + 1800, -(w + beam) / 2, (w + beam) / 2, 5),
                 .turn = Beam::Turn{3, 45}});

    // Reach and force are not given here, so PullingPlanet's own defaults hold, while the planet
    // on the right sets its force to 0.3.
    place<PullingPlanet>({.at = {left - 550, h + 100}, .look = 1, .turn = 0});
    place<PullingPlanet>({.at = {w + 500, h + 1200}, .look = 1, .force = 0.3f, .turn = 0});
}

} // namespace game
