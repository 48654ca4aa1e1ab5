// Puts an alien ship in a level and lets its volleys burn the hero, except where something that the level names stands
// in their way.

#include "play/mechanics/Fleet.h"

#include "play/Level.h"

namespace game {

Fleet::Fleet(Level& level, Def def)
    : Mechanic(level), fleet(level.stage.add<AlienFleet>(AlienFleet::Pace::Slow, def.fires, def.at)),
      def_(std::move(def)) {
    fleet.setZ(def_.z);
}

std::vector<AlienFleet*> Fleet::allIn(const Level& level) {
    std::vector<AlienFleet*> fleets;
    for (const Mechanic* mechanic : level.mechanics())
        if (const auto* placed = dynamic_cast<const Fleet*>(mechanic))
            fleets.push_back(&placed->fleet);
    return fleets;
}

void Fleet::earlyTick() {
    if (!def_.harmless)
        fleet.UpdateAlienFleet(level_.hero);
    for (const Node* blocker : def_.blockers)
        fleet.DetectCollistion(*blocker);
}

} // namespace game
