// The hero can be dragged for free, past two beams and a hole that throws it back.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Sets up level 162 with two beams, of which the sun's burst list names one, and grants the drag
// power-up once the layout is complete.
DECLARE_LEVEL(Level162, 162);

Level162::Level162() : Level(162, deepTurbulentRules()) {
    placeGates(h + 3700);
    place<SlowingField>({.at = {w / 2, h + 400}, .z = -1});
    placeCoins({w / 2 + 150, h / 2 - 100}, {w / 2 + 200, h + 600}, {w / 2 - 200, h + 1100}, {w / 2 - 200, h + 2530});

    addAsteroid({.at = {w / 2, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2 + 150, h - 200}, .reach = 3, .force = 3, .crystal = Crystal{8}});
    const Asteroid& third = addAsteroid({.at = {w / 2 - 50, h + 1200}, .reach = 3, .force = 2});
    const Vec2 lift{w / 2 - 150, h + 1800};
    const Asteroid& fourth =
        addAsteroid({.at = lift, .force = 2, .route = shuttleAfterRest(lift, {0, 600}, 6), .blocksTeleport = false});

    // The exit at h - 700 lies 1500 below the entry at h + 800, and the throw of {0, 3} sends the
    // hero straight up from there.
    place<HolePassage>(
        HolePassage::quick({w / 2 + 250, h + 800}, {w / 2 + 300, h - 700}, {.force = {0, 3}, .after = 1.1f}));
    place<PullingPlanet>(PullingPlanet::shortRange({left - 500, h}));

    const Vec2 high{w / 2 + 140, h + 2000};
    const Vec2 low{w / 2, h - 500};
    // A tag from freshTag() tells this beam's radiation apart from that of the low beam, so the
    // sun's list can name the upright one alone. Its route runs from h + 1900 to h + 2600.
    const Beam& upright = place<Beam>(
        {.at = high, .rotation = 90, .route = {{high - Vec2{0, 100}, 5}, {high + Vec2{0, 600}, 5}}, .tag = freshTag()});
    place<Beam>({.at = low, .route = {{low + Vec2{600, 0}, 5}, {low - Vec2{400, 0}, 5}}, .z = -1});
    place<BlazingSun>(
        {.at = {w / 2 + 280, h + 3000}, .burstsOn = {third.tag(), fourth.tag(), upright.radiation.tag()}});

    // Dragging is granted by the level itself, so the hero has it here without picking anything
    // up.
    powerUps.grant(PowerUp::Drag);
}

} // namespace game
