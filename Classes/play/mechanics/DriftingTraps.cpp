// Pushes a level's bubble traps on for each pair of things that touch, so that they speed up while the hero rests and
// coast while it flies.

#include "play/mechanics/DriftingTraps.h"

#include "play/Level.h"

namespace game {

DriftingTraps::DriftingTraps(Level& level, const Def& def) : Mechanic(level), idleWhile_(def.idleWhile) {
    for (const float height : def.heights)
        traps_.push_back(&level.stage.add<BubbleTrap>(level.freshTag(), height, level.world));
}

void DriftingTraps::touching(const Contact& contact) {
    if (idleWhile_ && idleWhile_())
        return;
    for (BubbleTrap* trap : traps_)
        trap->UpdateBubbleTrap(contact);
}

} // namespace game
