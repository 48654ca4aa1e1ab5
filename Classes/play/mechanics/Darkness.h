#pragma once

#include "objects/DarkSpace.h"
#include "play/Mechanic.h"

namespace game {

/// Space goes dark from the start of play. Each light that the hero flies through pushes the darkness back, once.
class Darkness : public Mechanic {
public:
    /// When the darkness goes away altogether.
    enum class Lifts { WhileExitPulls, OnClearing };

    struct Def {
        std::vector<Vec2> lights;
        Lifts lifts = Lifts::WhileExitPulls;
    };

    Darkness(Level& level, const Def& def);

    DarkSpace& darkSpace;

    void earlyTick() override;
    void afterStep() override;
    void levelCleared() override;

private:
    std::vector<ParticleSystem*> lights_;
    Lifts lifts_;
};

} // namespace game
