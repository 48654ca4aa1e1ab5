#pragma once

#include "objects/ElementBall.h"
#include "play/Mechanic.h"

namespace game {

/// A snowball in the hero's way. It cools a hot hero, and freezes one that is icy already. It acts last in a tick,
/// after any heat ball that was touched with it.
class Frost : public Mechanic {
public:
    struct Def {
        Vec2 at;
        Route route;
        bool rocksAbsorb = false; ///< A barrier rock that touches the ball puts it out.
        int z = 0;
    };

    Frost(Level& level, const Def& def);

    snowBall& ball;

    void touching(const Contact& contact) override;
    void lateTick() override;

private:
    bool rocksAbsorb_;
    bool touched_ = false;
    bool hitByRock_ = false;
};

} // namespace game
