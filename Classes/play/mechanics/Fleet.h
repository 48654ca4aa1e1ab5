#pragma once

#include "objects/AlienFleet.h"
#include "play/Mechanic.h"

namespace game {

/// An alien ship and its volleys. It flies and fires from the first tick, also under a tutorial and the pan.
class Fleet : public Mechanic {
public:
    static constexpr auto leftward = AlienFleet::Fires::Left;
    static constexpr auto rightward = AlienFleet::Fires::Right;

    struct Def {
        Vec2 at;
        AlienFleet::Fires fires = rightward;
        std::vector<Actor*> blockers; ///< What stops a beam. They must last as long as the level.
        bool harmless = false;        ///< It fires but never hits, and no beacon can wear it down.
        int z = 0;
    };

    Fleet(Level& level, Def def);

    /// The fleets that have been placed so far, in that order.
    static std::vector<AlienFleet*> allIn(const Level& level);

    AlienFleet& fleet;

    void stopBlocking(const Actor& blocker) { std::erase(def_.blockers, &blocker); }

    void earlyTick() override;

private:
    Def def_;
};

} // namespace game
