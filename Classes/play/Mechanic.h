#pragma once

#include "objects/Actor.h"

namespace game {

class Level;

/// What one kind of hazard does in a level. A mechanic `M` has a definition struct `M::Def` and a constructor
/// `M(Level&, const Def&)`, in which it puts its objects on the stage; a level adds it with `place<M>({...})`.
/// It is a node only so that it can keep timers. The level calls its mechanics in the order of placing.
class Mechanic : public Node {
public:
    /// First in every tick, also while the world waits.
    virtual void earlyTick() {}
    /// In ticks in which the world runs: before its step...
    virtual void beforeStep() {}
    /// ...after it, once pictures and bodies agree again...
    virtual void afterStep() {}
    /// ...and for each pair of actors that touch.
    virtual void touching(const Contact& /*contact*/) {}
    /// Last in every tick, also while the world waits.
    virtual void lateTick() {}

    /// A touch began at a point of the stage, perhaps the one that skips the opening pan.
    virtual void tapped(Vec2 /*point*/) {}
    /// Once a tick, the device's sideways tilt, from -1 to 1.
    virtual void tilted(float /*x*/) {}
    /// The points of the stage at which a tap would do something now, such as a drone or a cannon. The solver asks.
    virtual std::vector<Vec2> tapTargets() const { return {}; }
    virtual bool blocksTeleport(Vec2 /*point*/) const { return false; }
    /// While true, neither teleport nor drag works.
    virtual bool holdsHero() const { return false; }
    /// While true, gravity planets do not pull.
    virtual bool pausesPlanets() const { return false; }
    virtual void levelCleared() {}

protected:
    explicit Mechanic(Level& level) : level_(level) {}

    Level& level_;
};

} // namespace game
