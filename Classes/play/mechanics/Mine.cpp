// Places an exploding planet on a level's stage, each with a tag of its own unless planets that go off together share
// one.

#include "play/mechanics/Mine.h"

#include "play/Level.h"

namespace game {

Mine::Mine(Level& level, const Def& def)
    : Mechanic(level),
      planet(level.stage.add<ExploadingPlanet>(def.tag.value_or(level.freshTag()), level.world, def.at)) {
    planet.setZ(def.z);
}

} // namespace game
