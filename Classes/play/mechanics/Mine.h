#pragma once

#include "objects/ExploadingPlanet.h"
#include "play/Mechanic.h"

namespace game {

/// An exploding planet in the hero's way.
class Mine : public Mechanic {
public:
    struct Def {
        Vec2 at;
        std::optional<int> tag; ///< Only for planets that go off together; by default each has its own.
        int z = 0;
    };

    Mine(Level& level, const Def& def);

    ExploadingPlanet& planet;
    bool armed = true; ///< Otherwise the hero passes through.

    void touching(const Contact& contact) override {
        if (armed)
            planet.DetectCollision(contact);
    }
};

} // namespace game
