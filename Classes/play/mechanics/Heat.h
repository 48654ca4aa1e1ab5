#pragma once

#include "objects/ElementBall.h"
#include "play/Level.h"

namespace game {

/// A heat ball in the hero's way. It thaws an icy hero, and burns one that is hot already.
class Heat : public Mechanic {
public:
    struct Def {
        Vec2 at;
        int z = 0;
    };

    Heat(Level& level, const Def& def) : Mechanic(level), ball(level.stage.add<heatball>(&level.world, def.at)) {
        ball.setZ(def.z);
    }

    heatball& ball;

    void touching(const Contact& contact) override {
        if (!contact.joins(ball, level_.hero))
            return;
        ball.addHeatToZib(level_.hero);
        if (level_.hero.destroyedByHeat)
            level_.ending.BurnZib();
    }
};

} // namespace game
