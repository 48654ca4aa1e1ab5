// Two beams slide through each other like scissors, and the upper black hole is a setback.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Combines six asteroids with four beams, two of them crossing on mirrored diagonals around h +
// 1500. The lower hole carries the hero across at the same height, while the upper one costs 1000
// of height. Snowballs, traps and a wall fill the stretches between.
DECLARE_LEVEL(Level146, 146);

Level146::Level146() : Level(146, icyVoidRules()) {
    placeGates(h + 5000);
    placeCoins({w / 2 + 130, h + 1600}, {w / 2 - 150, h + 3550}, {w / 2, h + 4440}, {w / 2 + 200, h + 400});

    addAsteroid({.at = {w / 2 - 250, bottom + 450}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 - 250, h + 250}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 1000}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 2100}});
    addAsteroid({.at = {w / 2 - 250, h + 3000}});
    addAsteroid({.at = {w / 2 - 150, h + 3900}});

    place<FixedBarrier>(FixedBarrier::flat({w / 2 - 630, h + 3400}, (w + 100) / 2, w / 2 - 100));
    place<Frost>({.at = {w / 2 + 350, h + 200}});
    place<Frost>({.at = {w / 2 + 110, h + 200}});
    place<DriftingTraps>({.heights = {h + 500, h + 2400}});

    // The names give the slope of the track from left to right, not the way the beam moves. One
    // track runs from (w / 2 - 300, h + 1900) to (w / 2 + 600, h + 1000), and the other mirrors it
    // about w / 2.
    const Vec2 falling{w / 2 + 100, h + 1500};
    const Vec2 rising{w / 2 - 100, h + 1500};
    place<Beam>(Beam::sweeping({w / 2, h / 2 + 200}));
    place<Beam>(
        {.at = falling, .rotation = 45, .route = shuttle(falling + Vec2{-400, 400}, falling + Vec2{500, -500})});
    place<Beam>({.at = rising, .rotation = 135, .route = shuttle(rising + Vec2{400, 400}, rising - Vec2{500, 500})});
    place<Beam>(Beam::sweeping({w / 2, h + 4500}));

    place<HolePassage>(
        {.black = {w / 2 + 250, h / 2 + 450}, .white = {w / 2 - 250, h / 2 + 450}, .push = {{0, 3}}, .blackZ = 1});
    // The white hole lies below the wall at h + 3400, so a hero caught at h + 4200 has to pass
    // that wall again.
    place<HolePassage>(
        {.black = {w / 2 + 250, h + 4200}, .white = {w / 2 + 300, h + 3200}, .push = {{-0.5f, 1}}, .blackZ = 1});
}

} // namespace game
