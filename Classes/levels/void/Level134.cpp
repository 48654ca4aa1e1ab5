// A wall closes the dark level, and only the teleport that lies below it leads past.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Darkness.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Pickup.h"

namespace game {

// Splits the climb with a full-width wall at h + 2700. The black hole below it leads to a point
// still under the wall, so the hero needs the teleport pickup to get on. The traps idle while the
// passage is under way, which is why the passage is placed before them and must outlive their
// question.
DECLARE_LEVEL(Level134, 134);

Level134::Level134() : Level(134, darkVoidRules()) {
    rules.gates.heroZ = 7;
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.coinIconOpens = 135;

    placeGates(h + 6000);
    placeCoins({w / 2 + 90, h + 3400}, {w / 2 + 100, h + 5370}, {w / 2, h + 4440}, {w / 2 - 90, h + 370});

    addAsteroid({.at = {w / 2, h / 2 + 400}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2, bottom + 400}, .reach = 3});
    addAsteroid({.at = {w / 2 - 250, h + 400}, .reach = 3});
    addAsteroid({.at = {w / 2 + 250, h + 400}});
    addAsteroid({.at = {w / 2 - 250, 2 * h + h / 2}});
    addAsteroid({.at = {w / 2 + 250, 2 * h + h / 2}});
    addAsteroid({.at = {w / 2, h + 3 * h / 4}});
    addAsteroid({.at = {w / 2 - 250, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2 + 250, 3 * h + h / 4}});
    addAsteroid({.at = {w / 2, 3 * h + h / 2 + 500}});
    addAsteroid({.at = {w / 2, 4 * h + 800}, .countsAsNear = false});

    // Half of w + 100 each way from the middle runs from -50 to w + 50, so no gap is left at
    // either side.
    place<FixedBarrier>(FixedBarrier::flat({w / 2, h + 2700}, (w + 100) / 2, 0));
    place<FixedBarrier>(FixedBarrier::flat({w / 2 + 400, h + 3500}, (w + 200) / 4, w / 2 + 100));
    // A slanting chute, with the black hole in it.
    for (const Vec2 centre : {Vec2{w / 2 - 600, h + 1550}, Vec2{w / 2 - 450, h + 1850}})
        place<FixedBarrier>({.centre = centre,
                             .halfLength = w / 2,
                             .angle = -45,
                             .stream = {{.from = centre + Vec2{350, -350}, .rotation = 225}}});

    // The exit is 200 below the closing wall, and the push of 3, -3 sends the hero right and down,
    // away from it.
    const auto& passage = place<HolePassage>(
        {.black = {w / 2 - 350, h + 1500}, .white = {w / 2, h + 2500}, .push = {{3, -3}, 1}, .blackZ = 1});
    place<DriftingTraps>(
        {.heights = {h / 2, h + 1500, h + 2500}, .idleWhile = [&passage] { return passage.isUnderWay(); }});
    place<Beam>(Beam::sweeping({w / 2 - 300, h + 5500}));
    // Below the closing wall while h is under 1800: at h = 1600 the pickup is at 4000 and the wall
    // at 4300.
    place<Pickup>({.at = {w / 2 + 80, 2 * h + h / 2}, .kind = Pickup::Kind::Teleport});
    place<Darkness>({.lights = {{w / 2 - 130, h - 300}, {w - 100, h + 2100}, {w / 2 + 100, h + 3000}}});
}

} // namespace game
