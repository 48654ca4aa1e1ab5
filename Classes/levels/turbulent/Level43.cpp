// A planet on either side; the red coin hangs just above the second one's surface.

#include "levels/Families.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Sets the rules of level 43 first, then places the objects, and the coins last because one of
// them is measured from the second planet.
DECLARE_LEVEL(Level43, 43);

Level43::Level43() : Level(43, planetTurbulentRules()) {
    rules.gates.exitZ = 999;
    rules.hero.teleportStops = false;

    placeGates(h + 2580);

    addAsteroid({.at = {w / 2, bottom + 500}, .force = 1.75f});
    const Asteroid& second =
        addAsteroid({.at = {w - 300, h - 100}, .reach = 3, .force = 3.5f, .turn = -0.25f, .heroSpin = -50});
    const Asteroid& third = addAsteroid({.at = {w / 2 - 100, h + 1000}, .reach = 3, .force = 3.5f});
    const Asteroid& fourth = addAsteroid({.at = {w / 2 - 150, h + 1950}, .drain = 6, .force = 2, .offset = offCentre});

    place<PullingPlanet>({.at = {left - 550, h + 100}, .look = 1});
    // The mechanic's planet node is kept for its position and width, which the last coin needs.
    const Node& planet = place<PullingPlanet>({.at = {w + 500, h + 1500}, .look = 1, .reach = 2, .force = 0.3f}).planet;

    const Vec2 half = second.size().centre();
    // Dividing the width by 1.8 goes slightly beyond the planet's radius: with a width of 900 the
    // coin hangs 500 left of the centre, 50 outside the edge at 450. A divisor of 2 would put it
    // right on the edge.
    placeCoins(second.position() - half, third.position() + half, fourth.position() + Vec2{-half.x, half.y},
               planet.position() - Vec2{planet.width() / 1.8f, 0});
}

} // namespace game
