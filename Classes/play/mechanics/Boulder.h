#pragma once

#include "objects/BarrierObject.h"
#include "play/Mechanic.h"

namespace game {

/// A barrier rock that the hero bounces off, and can knock into other things unless it is anchored.
class Boulder : public Mechanic {
public:
    enum class Turning {
        BodyOnly, ///< The body keeps its own spin under a picture that stays as it was placed.
        Freely,   ///< The picture turns with it.
        Idly,     ///< Both turn slowly, whatever strikes them.
    };

    struct Def {
        Vec2 at;
        float rotation = 45; ///< Degrees, clockwise.
        BarrierObject::Kind kind = BarrierObject::Kind::Loose;
        float bounce = 1; ///< Restitution.
        float spin = 0;   ///< At the start, in radians a second, anticlockwise.
        Turning turning = Turning::BodyOnly;
        bool knocks = true; ///< It sounds when anything touches it.
        int tag = BarrierObject::usualTag;
        int z = 0;
    };

    /// A rock that whirls, and throws back what strikes it at three times the speed.
    static Def lively(Vec2 at, Turning turning = Turning::BodyOnly);
    /// A rock that turns at a random rate of its own.
    static Def tumbling(Vec2 at);

    Boulder(Level& level, const Def& def);

    BarrierObject& rock;

    void touching(const Contact& contact) override;

private:
    bool knocks_;
};

} // namespace game
