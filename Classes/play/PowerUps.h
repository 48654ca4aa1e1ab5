#pragma once

#include "app/PowerUp.h"
#include "play/CoinMagnet.h"

namespace game {

/// Applies the power-ups that the player spends or picks up. All but the magnet and the shield last for the rest
/// of the level.
class PowerUps {
public:
    explicit PowerUps(Level& level) : magnet(level), level_(level) {}

    CoinMagnet magnet;

    void grant(PowerUp powerUp);
    /// Takes what the power-up panel has handed over, and keeps the magnet going.
    void tick();

    // Points are the stage's.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded();
    bool isTeleportArmed() const { return teleportArmed_; }
    bool isDragArmed() const { return dragArmed_; }
    bool isDragging() const { return dragging_; }

private:
    bool canTeleportTo(Vec2 point) const;
    void startTeleport(Vec2 target);
    void PortToTappedPosition();

    Level& level_;
    Vec2 teleportTarget_;
    bool teleportArmed_ = false;
    bool dragArmed_ = false;
    bool dragging_ = false;
    bool shieldWaiting_ = false;
};

} // namespace game
