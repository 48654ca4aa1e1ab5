#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>

namespace engine {

/// Chooses the share of the window's side that frames are drawn at, then laid over the window filtered, by what they
/// cost on this machine: the window's pixels while frames keep their pace, fewer while they take too much of their
/// time, and a step back once their time says that the larger frame would keep pace too. A graphics chip keeps pace
/// at any size, and draws at the window's pixels.
class FrameScale {
public:
    /// A frame between two steps costs about as much as the larger: laying it over the window costs about a filtered
    /// window whatever its size.
    static constexpr std::array steps{1.0f, 0.75f, 0.5f};

    explicit FrameScale(bool drawsInSoftware) : adapts_(drawsInSoftware) {}

    float scale() const { return steps[step_]; }
    /// Notes that a frame was `busy` of the `period` that it had, from its events to its present, of which it spent
    /// `filling` on what grows with its pixels; true where that changes the scale.
    bool frameTook(std::chrono::duration<double> busy, std::chrono::duration<double> filling,
                   std::chrono::duration<double> period);

private:
    struct Frame {
        double busy, filling; ///< Shares of the frame's period.
    };

    /// What `frame` would have been busy for at `step`: its filling grows with the pixels, the rest stays.
    double predicted(const Frame& frame, std::size_t step) const;
    bool change(std::size_t step);

    bool adapts_;
    std::size_t step_ = 0;
    std::deque<Frame> frames_; ///< Since the step last changed, the newest last; no more than are judged.
    int sinceChange_ = 0;
    bool grewLast_ = false; ///< The last change was to a larger frame, which has not held long yet.
    int growthsUndone_ = 0; ///< Larger frames given up again soon after: each doubles the wait before the next.
};

/// When a frame filled on the processor is shown: as long after it began as nine in ten of the latest frames took to
/// be ready and handed to the display, and never later than its period. A frame ready sooner waits for that beat, so
/// that frames reach the eye evenly spaced however unevenly their work falls (a sky's tiles come due together, a burst
/// of smoke), for a part of a period's delay. Without a display that paces presents, a frame shown as soon as it was
/// ready would come 8 ms after the one before where that one had been 8 ms slower, which looks like a stutter.
class FrameBeat {
public:
    /// How long after it began a frame is handed to the display, at the earliest: the beat less what handing it over
    /// took the last frame, so that a frame on time is not pushed past its period by its own present. At once before
    /// a half second of frames is known.
    std::chrono::duration<double> handAfter() const;
    /// Notes that a frame was ready to be handed to the display `ready` after it began and that handing it over took
    /// `presenting`, of the `period` that it had.
    void frameShown(std::chrono::duration<double> ready, std::chrono::duration<double> presenting,
                    std::chrono::duration<double> period);

private:
    std::deque<double> shown_; ///< When frames would have been shown without waiting, as shares of their periods.
    std::chrono::duration<double> beat_{};
    std::chrono::duration<double> presenting_{};
};

} // namespace engine
