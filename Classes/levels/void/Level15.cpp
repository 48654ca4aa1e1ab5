// Two beams sweep the whole width against each other. A shield saves the hero from the upper one.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"

namespace game {

DECLARE_LEVEL(Level15, 15);

Level15::Level15() : Level(15, beamVoidRules()) {
    rules.ending.burstOffset = {0, -50};
    // Straying off the screen does not halt play here: the world and the camera run on.
    rules.ending.worldStopsWhenStrayed = false;
    rules.camera.stopsWhenOver = false;

    placeGates(h + 1470);
    placeCoins({w / 2 + 100, h / 2 + 300}, {w / 2 + 150, h + 500}, {w / 2 + 150, h / 2 - 200}, {w / 2 + 100, h + 1200});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2, h}, .picture = 2});
    addAsteroid({.at = {w - 220, h + 900}, .picture = 2});

    const float out = Radiation::pictureWidth() / 2;
    const float low = h / 2 + 300;
    const float high = h + 500;
    place<Beam>({.at = {w / 2, low}, .route = shuttle({w + out, low}, {-out, low}, 6)});
    place<Beam>({.at = {w / 2, high}, .route = shuttle({-out, high}, {w + out, high}, 5), .shieldGrace = 1});
}

} // namespace game
