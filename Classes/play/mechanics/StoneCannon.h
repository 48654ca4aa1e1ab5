#pragma once

#include "objects/Cannon.h"
#include "play/Level.h"
#include "play/mechanics/Fleet.h"

namespace game {

/// A cannon on the left edge for the player to switch. Place it after the fleets that its stones are to knock out.
class StoneCannon : public Mechanic {
public:
    struct Def {
        float y = 0;
    };

    StoneCannon(Level& level, const Def& def)
        : Mechanic(level), cannon(level.stage.add<Cannon>(def.y, level.world, Fleet::allIn(level))) {}

    Cannon& cannon;

    void earlyTick() override { cannon.UpdateCannon(level_.hero); }
    void tapped(Vec2 point) override { cannon.TriggerCannon1(point); }
    std::vector<Vec2> tapTargets() const override { return {cannon.cannon().position()}; }
};

} // namespace game
