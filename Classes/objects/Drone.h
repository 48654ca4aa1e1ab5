#pragma once

#include "objects/Actor.h"

namespace game {

/// A hovering machine that pulls like an asteroid while it is switched on, on a charge of its own. Switching it off
/// refills the charge; a drone that runs empty takes off for good.
class Drone : public Actor {
public:
    Drone(int tag, b2World& world, Vec2 at);

    bool tapped = false;

    void DroneTapped();
    void DroneNotTapped();
    /// One tick of pulling and running down.
    void UpdateDrone(b2Body& hero);

private:
    static constexpr int fullCharge = 250; ///< Ticks.

    int charge_ = fullCharge;
    SoundId sound_ = 0;
};

} // namespace game
