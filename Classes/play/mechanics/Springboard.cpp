// Puts a bouncy wall in a level that multiplies the hero's speed at each tick of touching it, and knocks when struck.

#include "play/mechanics/Springboard.h"

#include "play/Level.h"

namespace game {

Springboard::Springboard(Level& level, const Def& def)
    : Mechanic(level), wall(level.stage.add<BouncyWall>(def.look, level.world, def.at, def.rotation, def.scale)),
      boost_(def.boost), knocks_(def.knocks) {}

void Springboard::touching(const Contact& contact) {
    if (contact.joins(wall, level_.hero))
        level_.hero.body->SetLinearVelocity(boost_ * level_.hero.body->GetLinearVelocity());
    if (knocks_ && wall.soundsFor(contact))
        wall.PlayCollisionSound();
}

} // namespace game
