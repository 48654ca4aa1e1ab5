#pragma once

#include "Run.h"

namespace sim {

/// What a player could do in a run just now, and where on the screen it takes a touch.
class Controls {
public:
    using Well = game::Gravity::Well;

    explicit Controls(const Run& run) : run_(run), level_(run.level()) {}

    /// The point of the screen over a point of the stage, if it is open to touches.
    std::optional<Vec2> onScreen(Vec2 point) const;
    /// A point of the screen at which a tap holds or releases this asteroid and no other.
    std::optional<Vec2> handleOf(const Well& well) const;
    /// Whether holding the asteroid would pull the hero, given `slack` more points of reach.
    bool reaches(const Well& well, float slack = 0) const;
    /// The mechanics' tap targets that are in view, as points of the screen.
    std::vector<Vec2> switches() const;
    /// Where on the stage the asteroids and tap targets are, in view or not.
    std::vector<Vec2> steppingStones() const;
    bool steersByTilt() const { return level_.number() == game::LevelId::finalLevel; }

    /// False while the hero only coasts, and nothing that the player does can change its way.
    bool offerChoice() const;

private:
    const Run& run_;
    const game::Level& level_;
};

} // namespace sim
