#pragma once

#include "objects/Actor.h"

namespace game {

/// A rift that opens somewhere else every nine seconds. Until its first jump it is out of sight and out of reach.
/// Its body only senses.
class VoidHole : public Actor {
public:
    /// It lands anywhere across the window, below `heightRange`.
    VoidHole(b2World& world, float heightRange);

private:
    void HoleSchedular();

    float heightRange_;
};

} // namespace game
