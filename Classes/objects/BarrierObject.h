#pragma once

#include "objects/Bumper.h"

namespace game {

/// A dented rock that bounces everything off it. It keeps its own spin.
class BarrierObject : public Bumper {
public:
    enum class Kind { Loose, Anchored };

    static constexpr int usualTag = 4321;

    BarrierObject(Kind kind, int tag, b2World& world, Vec2 at, float rotation);

    /// Radians a second, anticlockwise.
    void SetConstantRotation(float spin) { body->SetAngularVelocity(spin); }
    /// Changes the bounce. The mass stays what it was.
    void SetMassandRestitutionOfTheObject(float restitution);
};

} // namespace game
