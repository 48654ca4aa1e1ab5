#pragma once

#include "objects/BloodyRock.h"
#include "play/Mechanic.h"

namespace game {

/// A rock that crosses the level every few seconds, anywhere below the exit, and destroys the hero that it hits.
/// It is placed after the gates.
class ThrownRock : public Mechanic {
public:
    struct Def {
        std::optional<float> spin = 3; ///< Radians a second, anticlockwise; none leaves the rock its own.
    };

    ThrownRock(Level& level, const Def& def);

    BloodyRock& thrower;

    void touching(const Contact& contact) override;
};

} // namespace game
