// Puts a barrier rock in a level with its bounce, its spin and how its picture turns, and knocks audibly when something
// strikes it.

#include "play/mechanics/Boulder.h"

#include "engine/Random.h"
#include "play/Level.h"

namespace game {

Boulder::Def Boulder::lively(Vec2 at, Turning turning) {
    return {.at = at, .rotation = 25, .bounce = 3, .spin = -10, .turning = turning};
}

Boulder::Def Boulder::tumbling(Vec2 at) {
    return {.at = at, .rotation = 0, .spin = randomBetween(-1, 1), .turning = Turning::Freely};
}

Boulder::Boulder(Level& level, const Def& def)
    : Mechanic(level), rock(level.stage.add<BarrierObject>(def.kind, def.tag, level.world, def.at, def.rotation)),
      knocks_(def.knocks) {
    rock.setZ(def.z);
    rock.SetMassandRestitutionOfTheObject(def.bounce);
    rock.SetConstantRotation(def.spin);
    if (def.turning == Turning::BodyOnly)
        rock.coupling.angle = Coupling::Angle::Apart;
    else if (def.turning == Turning::Idly)
        rock.coupling.spin = Coupling::idleSpin;
}

void Boulder::touching(const Contact& contact) {
    if (knocks_ && rock.soundsFor(contact))
        rock.PlayCollisionSound();
}

} // namespace game
