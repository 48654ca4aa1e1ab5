// Puts a drone in a level that the player switches on and off with a tap, and pulls the hero with it after each step
// while it is on.

#include "play/mechanics/PullingDrone.h"

#include "play/Level.h"

namespace game {

PullingDrone::PullingDrone(Level& level, const Def& def)
    : Mechanic(level), drone(level.stage.add<Drone>(def.tag, level.world, def.at)) {
    drone.setZ(def.z);
}

void PullingDrone::afterStep() {
    drone.UpdateDrone(*level_.hero.body);
}

void PullingDrone::tapped(Vec2 point) {
    if (!drone.boundingBox().contains(point))
        return;
    if (drone.tapped)
        drone.DroneNotTapped();
    else
        drone.DroneTapped();
}

} // namespace game
