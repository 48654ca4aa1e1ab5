#pragma once

#include "objects/Sun.h"
#include "play/Level.h"

namespace game {

/// A sun and its fireballs.
class BlazingSun : public Mechanic {
public:
    struct Def {
        Vec2 at;
        std::vector<int> burstsOn; ///< Tags of what stops a fireball.
        int z = 0;
    };

    BlazingSun(Level& level, const Def& def)
        : Mechanic(level), sun(level.stage.add<Sun>(level.freshTag(), level.world, def.at, def.burstsOn)) {
        sun.setZ(def.z);
    }

    Sun& sun;

    void touching(const Contact& contact) override { sun.DetectCollision(contact); }
};

} // namespace game
