#pragma once

#include "objects/DarkSpace.h"
#include "play/Mechanic.h"

namespace game {

/// Space goes dark from the start of play. Each light that the hero flies through pushes the darkness back, once.
class Darkness : public Mechanic {
public:
    struct Def {
        std::vector<Vec2> lights;
    };

    Darkness(Level& level, const Def& def);

    DarkSpace& darkSpace;

    void earlyTick() override;
    void levelCleared() override { darkSpace.ClearSpace(); }

private:
    std::vector<ParticleSystem*> lights_;
};

} // namespace game
