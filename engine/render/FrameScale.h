#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>

namespace engine {

/// Chooses how many pixels frames are filled with, by what they cost on this machine: at the window's pixels while
/// frames keep their pace; where they take too much of their time, first the soft parts of a frame (glows, smoke,
/// light) at half the side, then the whole frame at fewer pixels, laid over the window filtered; and a step back once
/// their time says that the sharper frame would keep pace too. A graphics chip keeps pace at any size, and draws at
/// the window's pixels.
class FrameScale {
public:
    /// How a frame is filled, from the sharpest.
    struct Step {
        float side;           ///< The share of the window's side that the frame is filled at.
        bool softPartsHalved; ///< Whether its soft parts are filled at half of that.
    };
    /// A frame between two sides costs about as much as the larger: laying it over the window costs about a filtered
    /// window whatever its size.
    static constexpr std::array steps{Step{1.0f, false}, Step{1.0f, true}, Step{0.75f, true}, Step{0.5f, true}};

    explicit FrameScale(bool drawsInSoftware) : adapts_(drawsInSoftware) {}

    const Step& step() const { return steps[step_]; }
    float scale() const { return step().side; }
    /// Notes that a frame was `busy` of the `period` that it had, from its events to its present, of which it spent
    /// `filling` on what grows with its pixels, `softShare` of them in its soft parts (as filled at their full
    /// pixels); true where that changes the step.
    bool frameTook(std::chrono::duration<double> busy, std::chrono::duration<double> filling,
                   std::chrono::duration<double> period, double softShare = 0);

private:
    struct Frame {
        double busy, filling, soft; ///< Shares of the frame's period; the soft parts' share of its pixels.
    };

    /// What `frame` would have been busy for at `step`: its filling grows with what the step fills, the rest stays.
    double predicted(const Frame& frame, std::size_t step) const;
    bool change(std::size_t step);

    bool adapts_;
    std::size_t step_ = 0;
    std::deque<Frame> frames_; ///< Since the step last changed, the newest last; no more than are judged.
    int sinceChange_ = 0;
    bool grewLast_ = false; ///< The last change was to a sharper frame, which has not held long yet.
    int growthsUndone_ = 0; ///< Sharper frames given up again soon after: each doubles the wait before the next.
};

} // namespace engine
