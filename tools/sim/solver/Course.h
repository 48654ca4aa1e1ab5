#pragma once

#include "play/Level.h"

namespace sim {

/// How far a run has come: past the waypoints that the user gave, in order, and then towards the exit.
class Course {
public:
    Course(const game::Level& level, std::vector<engine::Vec2> waypoints)
        : level_(level), waypoints_(std::move(waypoints)) {}

    /// Called once a tick.
    void update() {
        if (!onLastLeg() && distance(level_.hero.position(), goal()) < waypointRadius)
            ++passed_;
    }

    int waypointsPassed() const { return passed_; }

    /// The next point to make for.
    engine::Vec2 goal() const {
        if (!onLastLeg())
            return waypoints_[passed_];
        const bool falls = level_.number() == game::LevelId::finalLevel;
        return {level_.w / 2, falls ? -legLength : level_.exitY()};
    }

    /// In points; more is better, and only differences mean anything.
    float progress() const {
        return legLength * static_cast<float>(passed_) - distance(level_.hero.position(), goal());
    }

private:
    static constexpr float waypointRadius = 150;
    static constexpr float legLength = 50'000; ///< Longer than any level.

    bool onLastLeg() const { return passed_ == std::ssize(waypoints_); }

    const game::Level& level_;
    std::vector<engine::Vec2> waypoints_;
    int passed_ = 0;
};

} // namespace sim
