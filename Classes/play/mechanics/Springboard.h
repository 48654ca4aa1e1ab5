#pragma once

#include "objects/BouncyWall.h"
#include "play/Mechanic.h"

namespace game {

/// A bouncy wall, which multiplies the hero's speed in every tick in which the two touch.
class Springboard : public Mechanic {
public:
    struct Def {
        Vec2 at;
        int look = 1;
        float rotation = 180; ///< Degrees, clockwise.
        float scale = 1;
        float boost = 2;
        bool knocks = true; ///< It sounds when anything touches it.
    };

    Springboard(Level& level, const Def& def);

    BouncyWall& wall;

    void touching(const Contact& contact) override;

private:
    float boost_;
    bool knocks_;
};

} // namespace game
