// Five drones lead past a beam and a fleet, while an alien shoots at the exit.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Lays out level 114: five pulling drones, a shuttling beam, a fleet that fires leftward and an
// alien placed relative to the exit. The drones' x switches between w / 2 - 100 and w - 350, which
// makes the way up a zigzag.
DECLARE_LEVEL(Level114, 114);

Level114::Level114() : Level(114, solarRules()) {
    placeGates(h + 2500);
    placeCoins({w / 2 + 300, h / 2 + 300}, {w / 2, h + 550}, {w - 50, h + 1000}, {w / 2 - 350, 2 * h + 300});

    place<PullingDrone>({.at = {w / 2 - 100, h / 2 - 200}});
    place<PullingDrone>({.at = {w - 350, h / 2 + 400}});
    place<PullingDrone>({.at = {w / 2 - 100, h + 300}});
    place<PullingDrone>({.at = {w - 350, h + 1000}});
    place<PullingDrone>({.at = {w / 2 - 100, 2 * h + 300}});

    // Both route ends share h - 100, the beam's own y, so the beam keeps its height.
    place<Beam>({.at = {0, h - 100}, .route = shuttle({0, h - 100}, {w / 2 - 300, h - 100}), .z = 1});
    place<Fleet>({.at = {w - 100, h / 2 - 300}, .fires = Fleet::leftward, .z = -100});
    place<Aliens>(
        {.aliens = {{{left + 200, exitY() - 400}, AlienType::Sentry}}, .grip = Aliens::Grip::None, .gateHealth = true});
}

} // namespace game
