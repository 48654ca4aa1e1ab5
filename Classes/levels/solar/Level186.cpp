// A slowing field lies just below the exit, far above the crystal that gives the last throw.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Places the level in two parts: drones and an asteroid under fire from the left, then a crystal
// with a long open flight above it. The throw from h + 1800 has to carry through the field at h +
// 2600 and on to the gates at h + 3000.
DECLARE_LEVEL(Level186, 186);

Level186::Level186() : Level(186, lastSolarRules()) {
    placeGates(h + 3000);
    placeCoins({left + 280, h / 2 - 180}, {w - 50, h - 50}, {w / 2 + 150, h + 650}, {w / 2 + 30, h + 2350});

    addAsteroid({.at = {w / 2, h + 700}});
    addAsteroid({.at = {w / 2 + 100, h + 1800}, .crystal = Crystal{6, Crystal::Flings::OnTouch}});
    place<PullingDrone>({.at = {w / 2, bottom + 450}, .tag = PullingDrone::plainTag, .z = 1});
    place<PullingDrone>({.at = {w / 2 + 200, h + 100}, .tag = PullingDrone::plainTag, .z = 1});

    // These ships stand on the left and keep the default direction of fire. The planet at h - 400
    // is 100 above the middle one.
    place<Fleet>({.at = {w / 2 - 300, h - 1000}, .z = 1});
    place<Fleet>({.at = {w / 2 - 200, h - 500}, .z = 1});
    place<Fleet>({.at = {w / 2 - 300, h}, .z = 1});
    place<Mine>({.at = {w / 2 + 100, h - 400}, .z = 1});
    place<Aliens>({.aliens = {{.at = {w - 100, h + 1200}}}});
    place<BlazingSun>({.at = {w / 2 - 300, h + 1600}});
    place<SlowingField>({.at = {w / 2, h + 2600}, .z = -1});
}

} // namespace game
