#pragma once

#include "objects/AlienLayerLevel.h"
#include "play/Mechanic.h"

namespace game {

/// All of a level's aliens, which act as one: their beams burn the hero and can wear down the exit, and their
/// hands grip. Place it after the gates.
class Aliens : public Mechanic {
public:
    struct Alien {
        Vec2 at;
        AlienType type = AlienType::Hunter;
        std::optional<Vec2> aim;   ///< A fixed point that a wrecker or a sentry shoots at, in place of the exit.
        std::optional<float> topY; ///< Where shots aimed upward end; the exit's height by default.
        bool burnsHero = true;     ///< Its beam does.
    };
    /// When all hands are free bodies. At other times they are carried by their wandering pictures.
    enum class HandsLoose { NearAnyAlien, NearFirstAlien, Always };
    /// Whether a hand holds the hero that it touches, and which alien then counts as the holder and stops firing.
    enum class Grip { None, ByFirst, ByFarthest };

    struct Def {
        std::vector<Alien> aliens;
        Grip grip = Grip::ByFarthest;
        HandsLoose handsLoose = HandsLoose::NearAnyAlien;
        bool gateHealth = false;      ///< The exit has a health bar, and wreckers' and sentries' beams wear it down.
        std::vector<Actor*> blockers; ///< What stops a beam.
        int z = 0;
    };

    Aliens(Level& level, Def def);

    /// In the order of the definition; empty once they are wiped out.
    const std::vector<AlienLayerLevel*>& all() const { return aliens_; }
    /// Takes every alien out of the level for good. It is safe during the walk over contacts.
    void wipeOut();

    void earlyTick() override;
    void touching(const Contact& contact) override;

private:
    void coupleHands();
    void blockBeams(Node& blocker);

    Def def_;
    std::vector<AlienLayerLevel*> aliens_;
    std::vector<Actor*> hands_;
};

} // namespace game
