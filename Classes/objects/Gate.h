#pragma once

#include "app/LevelId.h"
#include "objects/Actor.h"

namespace game {

/// A level's entrance or exit, centred on the visible area. The entrance is a solid floor. The exit has two solid
/// posts, and behind them the goal, its `body`, towards which it draws a hero that comes near.
class Gate : public Actor {
public:
    enum class Kind { Entrance, Exit };

    static constexpr int usualZ = 999;

    /// Without a world the gate is only shown.
    Gate(Space space, Kind kind, b2World* world, float y);

    /// The pull has caught the hero; it lets go only when the hero is far again.
    bool nearExit = false;

    /// Whether a hero that is near may be caught.
    void AllowForce(bool allow) { allowPull_ = allow; }
    /// Brings `nearExit` up to date.
    bool IsZibNearExitGate(const Node& hero);
    /// One tick of stretching, turning and pushing the hero towards the goal.
    void PullZibBody(Actor& hero);
    /// One tick of undoing the stretch and the turn.
    static void ConvertZibTONormal(Node& hero);

private:
    void buildEntrance(Space space, b2World* world);
    void buildExit(Space space, b2World* world);

    bool allowPull_ = false;
};

/// The far side of the Solar exit, which the hero passes in front of.
class GateSlice : public Sprite {
public:
    explicit GateSlice(Vec2 at);
};

} // namespace game
