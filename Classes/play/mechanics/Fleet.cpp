#include "play/mechanics/Fleet.h"

#include "play/Level.h"

namespace game {

Fleet::Fleet(Level& level, Def def)
    : Mechanic(level), fleet(level.stage.add<AlienFleet>(def.pace, def.scale, def.fires, def.at)),
      def_(std::move(def)) {
    fleet.setZ(def_.z);
}

void Fleet::earlyTick() {
    if (!def_.harmless)
        fleet.UpdateAlienFleet(level_.hero);
    for (const Node* blocker : def_.blockers)
        fleet.DetectCollistion(*blocker);
}

} // namespace game
