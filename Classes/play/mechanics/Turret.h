#pragma once

#include "objects/Beacon.h"
#include "play/Level.h"
#include "play/mechanics/Fleet.h"

namespace game {

/// A beacon, whose shots also destroy a hero that gets in their way. Place it after the fleets that it is to fight.
class Turret : public Mechanic {
public:
    static constexpr auto onLeft = Beacon::Side::Left;
    static constexpr auto onRight = Beacon::Side::Right;

    struct Def {
        Beacon::Side side = onLeft;
        float y = 0;
    };

    Turret(Level& level, const Def& def)
        : Mechanic(level), beacon(level.stage.add<Beacon>(def.side, def.y, Fleet::allIn(level))) {}

    Beacon& beacon;

    void earlyTick() override {
        beacon.UpdateBeacon();
        if (beacon.laserInFlight && beacon.laserSprite.boundingBox().intersects(level_.hero.boundingBox()))
            level_.ending.BurnZib();
    }
};

} // namespace game
