// The way past the wall is a black hole that sits between two upright beams.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Uses two passages in turn: the first jumps from h - 200 over the wall at h + 1100 to h + 1350,
// the second climbs from h + 2000 to h + 2200. The asteroid at h + 1800 lies between them, and a
// sweeping beam crosses before the last asteroid.
DECLARE_LEVEL(Level55, 55);

Level55::Level55() : Level(55, lateTurbulentRules()) {
    rules.margins.left = rules.margins.right = 200;
    rules.beams.burstDelay = 0.1f;
    rules.coinIconOpens = 56;

    placeGates(h + 3270);
    placeCoins({w / 2 + 50, h / 2 - 270}, {w / 2 + 100, h / 2 + 300}, {w - 450, h / 2 + 470}, {w / 2, h + 2030});

    addAsteroid({.at = {w - 200, bottom + 400}, .force = 2.1f});
    addAsteroid({.at = {w / 2, h + 1800}, .reach = 3, .force = 1.5f});
    addAsteroid({.at = {w / 2 + 100, h + 2800}, .reach = 4});

    place<FixedBarrier>(FixedBarrier::across(h + 1100));
    place<HolePassage>(
        {.black = {left + 470, h - 200}, .white = {w - 150, h + 1350}, .push = {{-1, 3}, 0.1f}, .holdsCamera = true});
    place<HolePassage>(
        {.black = {w - 180, h + 2000}, .white = {left + 250, h + 2200}, .push = {{0, 9}, 0.1f}, .holdsCamera = true});
    place<PullingPlanet>({.at = {left - 550, h - 200}, .reach = 1.5f, .force = 0.5f});

    const float out = w + Radiation::pictureWidth() / 2;
    // This beam, the next one and the first black hole share x = left + 470, so the three must be
    // moved sideways together.
    place<Beam>({.at = {left + 470, h / 2 + 20}, .rotation = 90});
    place<Beam>({.at = {left + 470, h + 300}, .rotation = 90});
    // The starting height lies inside the route as long as h is over 900: with h = 1136 it is 936,
    // between 818 and 1636.
    place<Beam>(
        {.at = {w - 200, h - 200}, .rotation = 90, .route = shuttle({w - 200, h / 2 + 250}, {w - 200, h + 500}, 5)});
    place<Beam>({.at = {left + 200, h + 2500}, .route = sweep(h + 2500, -out, out, 5)});
}

} // namespace game
