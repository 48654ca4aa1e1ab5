#pragma once

#include "Flight.h"
#include "play/Level.h"

namespace sim {

using engine::Rect;
using engine::Vec2;

/// One attempt at a level, in the sandbox that is alive. It acts only through the engine's input, keeps a record of
/// what it did, and refuses what a fair flight may not do: touches off the screen, on the HUD's buttons, or in
/// quicker succession than a hand manages. Refusals are thrown as `std::runtime_error`.
class Run {
public:
    static constexpr int ticksBetweenTouches = 12;

    /// Opens the level of that global number, and closes its tutorial.
    explicit Run(int number);
    /// The same for a level that has just been opened.
    explicit Run(game::Level& level);

    game::Level& level() const { return *level_; }
    int ticks() const { return ticks_; }
    bool isOver() const { return level_->ending.isOver(); }
    const Flight& record() const { return record_; }

    /// Whether a new touch may begin in this tick.
    bool handIsFree() const { return !finger_ && ticks_ >= lastTouchTick_ + ticksBetweenTouches; }
    /// Where a finger rests on the screen, if one does.
    std::optional<Vec2> finger() const { return finger_; }
    /// Whether a touch at this point of the screen would reach the level and nothing else.
    bool isOpen(Vec2 point) const;

    void perform(Gesture::Kind kind, Vec2 at);
    void tick();
    /// Performs what the flight does in this tick, and ticks. The run so far must have followed the same flight.
    void follow(const Flight& flight);

private:
    void closeTutorial();
    void beginTouch(Vec2 at);
    [[noreturn]] void refuse(const std::string& reason) const;

    game::Level* level_;
    std::vector<Rect> buttons_;
    Flight record_;
    std::optional<Vec2> finger_;
    int ticks_ = 0;
    int lastTouchTick_ = -ticksBetweenTouches;
};

} // namespace sim
