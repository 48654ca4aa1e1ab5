#pragma once

#include "Dice.h"
#include "solver/Controls.h"
#include "solver/Course.h"

namespace sim {

/// Plays on from any moment of a run, at random but with a player's habits: it takes hold of asteroids that are in
/// reach, swings for a while, and mostly lets go when the hero is heading for something.
class Pilot {
public:
    Pilot(Run& run, const Course& course, Dice& dice);

    /// Does whatever it wants to do before the next tick.
    void act();

private:
    using Well = Controls::Well;

    void plan();
    Vec2 pickAim();
    bool headingCrossesAim();

    void swing();
    bool grab();
    bool tap(std::optional<Vec2> point);
    void useSwitches(bool onAim);
    void usePowerUps();
    void drag(Vec2 finger);
    Vec2 pickSpot();

    Run& run_;
    const game::Level& level_;
    const Course& course_;
    const Controls controls_;
    Dice& dice_;

    // Its temper, fixed for the flight: chances in each tick.
    const float switchRate_;
    const float powerUpRate_;
    const int idleUntil_; ///< Some pilots first let a hazard go by.

    // The plan for the next tap.
    int notBefore_ = 0;
    std::optional<Vec2> aim_;
    float lastSide_ = 0;
    const Well* shunned_ = nullptr;

    std::optional<Vec2> dragStep_;
};

} // namespace sim
