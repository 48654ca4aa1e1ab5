#pragma once

#include "Game.h"
#include "engine/scene/Label.h"

namespace game {

/// A number on a panel, placed by its left edge, that can count up from 0 with a click at each step.
/// The larger the number, the faster it counts.
class CountingLabel : public Label {
public:
    explicit CountingLabel(Color color);

    void show(int value);
    void countScore(int score);
    void countBalance(int balance);

private:
    struct Pace {
        float interval = 0;     ///< Seconds between steps.
        float delay = interval; ///< Seconds before the first.
        int stride = 1;
    };

    /// Takes whole strides at that pace, and what is left over slowly, one by one.
    void countTo(int target, const Pace& pace);

    int value_ = 0;
};

} // namespace game
