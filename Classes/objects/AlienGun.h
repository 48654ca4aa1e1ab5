#pragma once

#include "Game.h"

namespace game {

/// The laser cannon in an alien's mouth. It has one beam, which rests as a stub on its base between shots, and is
/// as deadly there as in flight. Its pictures stand in the coordinates of the level.
class AlienGun : public Node {
public:
    /// `centre` is the alien's, `speed` in points a second; shots aimed upward end at `topY`.
    AlienGun(Vec2 centre, float speed, float topY);

    Sprite& laser;
    bool jammed = false; ///< No beam leaves any more.

    /// Turns towards the target, unless a shot upward is under way.
    void LocateZib(Vec2 target);
    /// Fires if the beam is at rest and the shot is `allowed`.
    void ShootLaser(Vec2 target, bool allowed);
    /// Halts the beam and squeezes it to nothing, until it is due back.
    void destroyLaser();

private:
    void AllowShootingLaser();
    /// Degrees, anticlockwise from the right, in (0, 360].
    float directionOf(Vec2 target) const;
    Vec2 endOfShot(Vec2 target) const;

    Vec2 centre_;
    float speed_;
    float topY_;
    Sprite& cannonSlice_;
    Sprite& cannonBase_;
    Sprite& cannonSprite_;
    bool laserInFlight_ = false;
    bool lastTargetBelow_ = true;
};

} // namespace game
