#pragma once

#include "Game.h"

namespace game {

class Level;

/// Scrolls the stage after the hero. The stage's y is 0 at the entrance and falls as the view climbs.
class Camera {
public:
    explicit Camera(Level& level) : level_(level) {}

    /// While held, the direct camera stands still.
    bool held = false;

    /// The direct camera and the zones, which act first in a tick.
    void lead();
    /// The eased camera, which acts before the world's step.
    void follow();
    /// Keeps the eased camera between the entrance and the exit, last in a tick.
    void settle();

private:
    void centreHero();
    void trailDraggedHero();
    void enterZone();
    bool restsForSwing(float heroY) const;
    bool viewReachesExit() const;
    float topStop() const;
    void clamp();

    Level& level_;
    float lastDraggedY_ = 0;
    int zone_ = -1;
};

} // namespace game
