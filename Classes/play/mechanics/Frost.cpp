// Puts a snowball in the hero's way, which cools a hot hero and freezes an icy one, after any heat ball touched in the
// same tick.

#include "play/mechanics/Frost.h"

#include "objects/BarrierObject.h"
#include "play/Level.h"

namespace game {

Frost::Frost(Level& level, const Def& def)
    : Mechanic(level), ball(level.stage.add<snowBall>(&level.world, def.at)), rocksAbsorb_(def.rocksAbsorb) {
    ball.setZ(def.z);
    ball.travel(def.route);
}

void Frost::touching(const Contact& contact) {
    if (const Actor* other = contact.opposite(ball)) {
        touched_ |= other == &level_.hero;
        hitByRock_ |= rocksAbsorb_ && other->tag() == BarrierObject::usualTag;
    }
}

void Frost::lateTick() {
    if (std::exchange(touched_, false) && !level_.ending.isOver()) {
        ball.addSnowToZib(level_.hero);
        if (level_.hero.destroyedByIce)
            level_.ending.freeze();
    }
    if (std::exchange(hitByRock_, false))
        ball.Absorbice();
}

} // namespace game
