#pragma once

#include "Game.h"

#include <array>

namespace game {

/// Three shooting stars that cross the screen now and then: one level, one down to the right, one down to the left.
class FallingStar : public Node {
public:
    FallingStar();

private:
    enum class Course { Level, DownRight, DownLeft };

    struct Star {
        Sprite* sprite = nullptr;
        ParticleSystem* trail = nullptr;
        bool inFlight = false;
    };

    /// Draws a lot, and shoots the stars that it names.
    void RandCalculator();
    void shoot(Course course);

    std::array<Star, 3> stars_; ///< By course.
};

} // namespace game
