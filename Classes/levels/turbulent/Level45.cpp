// Two beams sweep across the way between two planets.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Builds a climb of four asteroids with beams crossing at h / 2 + 250 and h + 1600. The coins come
// last, since their places are worked out from asteroids and a planet that must already stand.
DECLARE_LEVEL(Level45, 45);

Level45::Level45() : Level(45, planetTurbulentRules()) {
    rules.hero.teleportStops = false;
    rules.beams.sound = "explosion.ogg";

    placeGates(h + 2680);

    const Asteroid& first = addAsteroid({.at = {left + 250, bottom + 470}, .force = 1.75f});
    const Asteroid& second =
        addAsteroid({.at = {w / 2 + 100, h - 100}, .reach = 3, .force = 3.5f, .turn = -0.25f, .heroSpin = -50});
    addAsteroid({.at = {left + 220, h + 1200}, .reach = 3, .force = 3.5f});
    const Asteroid& fourth = addAsteroid({.at = {w / 2, h + 2100}, .drain = 6, .force = 2, .offset = offCentre});

    const float halfBeam = Radiation::pictureWidth() / 2;
    // Half a picture beyond w puts a beam centred there just off the screen: with w = 640 and a
    // picture 400 wide, the route's end is x = 840 and the beam begins at 640.
    place<Beam>({.at = {w / 2, h / 2 + 250}, .route = sweep(h / 2 + 250, w + halfBeam, -w - halfBeam, 4)});
    place<Beam>({.at = {w - 140, h + 1600}, .route = sweep(h + 1600, -w / 2 - halfBeam, w / 2 + halfBeam, 5)});

    place<PullingPlanet>({.at = {left - 650, h + 200}, .look = 1, .reach = 2, .force = 0.09f, .turn = 0});
    const Node& planet =
        place<PullingPlanet>({.at = {w + 550, h + 1300}, .look = 1, .reach = 2, .force = 0.3f, .turn = 0}).planet;

    // The coins of the second and fourth asteroids use this half size too, so a new picture for
    // the first would shift them as well.
    const Vec2 half = first.size().centre();
    placeCoins(first.position() + Vec2{half.x, 0}, second.position() - Vec2{0, half.y},
               fourth.position() - Vec2{half.y / 2, half.y}, planet.position() - Vec2{planet.width() / 1.8f + 100, 0});
}

} // namespace game
