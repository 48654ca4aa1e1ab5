// Three fleets fire from the right, and two planets go off as one.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Lays out level 115: four pulling drones, two mines, three fleets that fire leftward and an alien
// near the exit. The mines are joined by nothing but the tag they share.
DECLARE_LEVEL(Level115, 115);

Level115::Level115() : Level(115, solarRules()) {
    placeGates(h + 2300);
    placeCoins({left + 70, h / 2 - 180}, {w / 2, h + 550}, {w / 2, h + 130}, {w - 30, h + 150});

    place<PullingDrone>({.at = {w / 2 - 100, h / 2 - 150}});
    place<PullingDrone>({.at = {w - 350, h / 2 + 500}});
    place<PullingDrone>({.at = {w / 2 - 100, h + 600}});
    place<PullingDrone>({.at = {w - 350, h + 1400}});

    // Fetched once and given to both mines; a separate tag for each would break the link.
    const int linked = freshTag();
    place<Mine>({.at = {w / 2 - 100, h + 100}, .tag = linked, .z = 1});
    place<Mine>({.at = {w / 2 - 200, h + 1100}, .tag = linked, .z = 1});
    // Each lower ship stands 100 further in: w - 100, then w - 200, then w - 300.
    for (const Vec2 at : {Vec2{w - 100, h + 800}, Vec2{w - 200, h}, Vec2{w - 300, h / 2 - 300}})
        place<Fleet>({.at = at, .fires = Fleet::leftward, .z = -100});
    place<Aliens>(
        {.aliens = {{{left + 250, exitY() - 400}, AlienType::Sentry}}, .grip = Aliens::Grip::None, .gateHealth = true});
}

} // namespace game
