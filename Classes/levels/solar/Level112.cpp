// A column of asteroids between two fleets, with a few rocks for cover.

#include "levels/Families.h"
#include "objects/RockBelt.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Fleet.h"

namespace game {

// Lays out level 112: two fleets, four small rock belts between them and an alien near the exit.
// The loop gathers the rocks of all four belts into one list, and both fleets take that same list
// as blockers, so the belts have to be built first.
DECLARE_LEVEL(Level112, 112);

Level112::Level112() : Level(112, solarRules()) {
    placeGates(h + 1800);
    placeCoins({w / 2 - 150, h / 2 - 180}, {w / 2 - 150, h + 750}, {w / 2 + 150, h - 100}, {w - 350, 2 * h - 100});

    addAsteroid({.at = {w / 2, h / 2 - 150}});
    addAsteroid({.at = {w / 2, h}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 800}, .reach = 3});

    // A rock missing from this list would still be on the stage but would not be named to the
    // fleets as a blocker.
    std::vector<Actor*> rocks;
    for (const Vec2 origin :
         {Vec2{w / 2 - 250, h / 2 + 50}, Vec2{w - 200, h - 300}, Vec2{w / 2 - 250, h + 400}, Vec2{w - 200, h + 900}}) {
        auto& belt = stage.add<RockBelt>(world, origin, 1, 3);
        belt.setZ(5);
        std::ranges::copy(belt.getAllObjects(), std::back_inserter(rocks));
    }
    place<Fleet>({.at = {left + 100, 400}, .blockers = rocks});
    place<Fleet>({.at = {w - 100, -100}, .fires = Fleet::leftward, .blockers = rocks});
    place<Aliens>(
        {.aliens = {{{left + 200, exitY() - 400}, AlienType::Sentry}}, .grip = Aliens::Grip::None, .gateHealth = true});
}

} // namespace game
