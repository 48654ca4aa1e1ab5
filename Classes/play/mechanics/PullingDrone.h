#pragma once

#include "objects/Drone.h"
#include "play/Mechanic.h"

namespace game {

/// A drone that the player switches on and off. Drones know nothing of one another, of the held asteroid or of the
/// gravity energy, and they do not keep the exit from pulling.
class PullingDrone : public Mechanic {
public:
    /// A drone with this tag leaves the hero's spin fixed, once it is.
    static constexpr int plainTag = 121212;

    struct Def {
        Vec2 at;
        int tag = 1; ///< See `HeroRules::tagsThatFreeSpin`.
        int z = 0;
    };

    PullingDrone(Level& level, const Def& def);

    Drone& drone;

    void afterStep() override;
    void tapped(Vec2 point) override;
    std::vector<Vec2> tapTargets() const override { return {drone.position()}; }
    bool blocksTeleport(Vec2 point) const override { return drone.boundingBox().contains(point); }
};

} // namespace game
