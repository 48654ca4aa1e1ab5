// Four asteroids up the right side, away from the planet's limb.

#include "levels/Families.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Builds level 42 from bottom to top and anchors its coins to the objects themselves, so moving an
// asteroid or the exit takes its coin along.
DECLARE_LEVEL(Level42, 42);

Level42::Level42() : Level(42, planetTurbulentRules()) {
    rules.hero.teleportStops = false;

    const Gate& exit = placeGates(h + 2080);

    const Asteroid& first = addAsteroid({.at = {w / 2 + 200, bottom + 500}, .force = 1.75f});
    const Asteroid& second =
        addAsteroid({.at = {w / 2 + 150, h - 100}, .reach = 3, .force = 3.5f, .turn = -0.25f, .heroSpin = -50});
    const Asteroid& third = addAsteroid({.at = {w / 2 + 20, h + 700}, .reach = 3, .force = 3.5f});
    // No reference is kept, as no coin hangs on this asteroid; the fourth coin belongs to the
    // exit.
    addAsteroid({.at = {w / 2 + 300, h + 1550}, .reach = 3, .force = 3.5f});

    const Vec2 half = first.size().centre();
    // The first and third coins are shifted left and down by half the first asteroid's size, the
    // second straight down.
    placeCoins(first.position() - half, second.position() - Vec2{0, half.y}, third.position() - half,
               exit.position() - Vec2{exit.width() / 8, 3 * exit.height()});

    place<PullingPlanet>({.at = {left - 550, h + 100}, .look = 1});
}

} // namespace game
