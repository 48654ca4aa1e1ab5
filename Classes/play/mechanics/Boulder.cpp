#include "play/mechanics/Boulder.h"

#include "play/Level.h"

namespace game {

Boulder::Boulder(Level& level, const Def& def)
    : Mechanic(level), rock(level.stage.add<BarrierObject>(def.kind, def.tag, &level.world, def.at, def.rotation)),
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
