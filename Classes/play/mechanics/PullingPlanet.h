#pragma once

#include "objects/GravityPlanet.h"
#include "play/Mechanic.h"

namespace game {

/// A gravity planet that pulls the hero without being tapped, at no cost in energy, and destroys it on contact.
class PullingPlanet : public Mechanic {
public:
    struct Def {
        Vec2 at;
        int look = 2;
        float reach = 1.8f; ///< In radii.
        float force = 0.25f;
        Vec2 offset = offCentre;
        std::optional<float> turn; ///< Radians a second, anticlockwise; the level's by default.
        int tag = GravityPlanet::usualTag;
    };

    /// A planet that pulls hard, but only close to its surface.
    static Def shortRange(Vec2 at, float force = 0.4f, float reach = 1.5f);

    PullingPlanet(Level& level, const Def& def);

    GravityPlanet& planet;

    void beforeStep() override;
    void touching(const Contact& contact) override;

private:
    Def def_;
};

} // namespace game
