// Places the rock that is thrown across the level below the exit, and destroys the hero that it hits while the run is
// still on.

#include "play/mechanics/ThrownRock.h"

#include "play/Level.h"

namespace game {

ThrownRock::ThrownRock(Level& level, const Def& def)
    : Mechanic(level), thrower(level.stage.add<BloodyRock>(level.exitY(), level.world)) {
    thrower.rock.coupling.spin = def.spin;
}

void ThrownRock::touching(const Contact& contact) {
    if (!level_.ending.isOver())
        thrower.DetectCollision(contact);
}

} // namespace game
