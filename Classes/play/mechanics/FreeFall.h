#pragma once

#include "play/Mechanic.h"

namespace game {

/// Turns a level into a fall, which the player steers by tilting. It opens with a shaking pan up from the Earth,
/// keeps the hero near the top of the screen, and clears the level when the view has come all the way down again.
/// The level needs `finalFallRules`.
class FreeFall : public Mechanic {
public:
    struct Def {
        float gravity = 0;  ///< Metres a second squared.
        float topSpeed = 0; ///< Metres a second, downward.
        float steering = 0; ///< Metres a second, sideways, at full tilt.
        float earthAt = 0;  ///< The stage's y at which the fall ends.
    };

    FreeFall(Level& level, const Def& def);

    void earlyTick() override;
    void beforeStep() override;
    void tapped(Vec2 point) override;
    void tilted(float x) override;

private:
    float stageYForHero() const;
    void goToEarth();

    Def def_;
    Node& shake_;
    Node& prompt_;
    Vec2 glide_; ///< Points a tick by which the hero falls on while it dwindles.
};

} // namespace game
