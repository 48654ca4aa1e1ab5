#pragma once

#include "objects/VoidHole.h"
#include "play/Mechanic.h"

namespace game {

/// A void hole that jumps about below the exit, which must stand already. A hero that it touches shrinks away for
/// good; no shield helps.
class RoamingVoid : public Mechanic {
public:
    struct Def {
        float turn = Coupling::idleSpin; ///< Radians a second, anticlockwise.
    };

    RoamingVoid(Level& level, const Def& def);

    VoidHole& hole;

    void touching(const Contact& contact) override;

private:
    void EnterVoidHole();
};

} // namespace game
