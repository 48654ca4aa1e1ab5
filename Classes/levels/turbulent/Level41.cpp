// The first gravity planet, lurking beyond the left edge.

#include "levels/Families.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Adjusts the rules of level 41 before placing anything, then derives the coin positions from the
// asteroids and the exit, which are therefore created first.
DECLARE_LEVEL(Level41, 41);

Level41::Level41() : Level(41, planetTurbulentRules()) {
    rules.opening.tutorial = 4;
    rules.camera.dragSmoothing = 0.05f;
    rules.exit.when = ExitRules::When::BeforeStep;
    rules.hero.circlesBlockTeleport = true;
    rules.magnetRing = "gravitycircle1.png";

    const Gate& exit = placeGates(h + 2092);

    const Asteroid& first = addAsteroid({.at = {w / 2, bottom + 450}, .force = 1.75f});
    const Asteroid& second =
        addAsteroid({.at = {w - 300, h - 200}, .reach = 3, .force = 3.5f, .turn = -0.25f, .heroSpin = -50});
    const Asteroid& third = addAsteroid({.at = {w / 2, h + 1000}, .reach = 3, .force = 3.5f});

    // Half the first asteroid's size serves for all three coins at asteroids, so it suits the
    // others as long as they are equally large.
    const Vec2 half = first.size().centre();
    // For an exit 400 wide and 100 high, the last coin hangs 50 to the left and 300 below its
    // position.
    placeCoins(first.position() + Vec2{half.x, 0}, second.position() + half, third.position() + Vec2{-half.x, half.y},
               exit.position() - Vec2{exit.width() / 8, 3 * exit.height()});

    place<PullingPlanet>({.at = {left - 550, h + 100}, .look = 1});
}

} // namespace game
