#pragma once

namespace game {

class Level;

/// The gravity energy that holding asteroids uses up, with its gauge and its warning.
class Energy {
public:
    explicit Energy(Level& level) : level_(level) {}

    bool unlimited = false;

    int remaining() const { return remaining_; }
    /// One tick of holding an asteroid that costs a point every `period` ticks.
    void drain(int period);

private:
    void playGravityLowSound();

    Level& level_;
    int remaining_ = 100;
    int heldTicks_ = 0;
};

} // namespace game
