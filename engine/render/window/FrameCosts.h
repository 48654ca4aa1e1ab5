#pragma once

#include "engine/render/window/WithinAllBut.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// What the latest frames cost on this machine, and what they would have cost drawn at another share of the window's
/// side or filled on another number of threads: the one model that the window's choices of scale and threads
/// (`FillChoice`) are made on. It holds the frames since the last change of either, but for the first few after it.
class FrameCosts {
public:
    /// A frame between two steps costs about as much as the larger: laying it over the window costs about a filtered
    /// window whatever its size.
    static constexpr std::array steps{1.0f, 0.75f, 0.5f};
    /// Frames after a change that are not judged: the first frames at a new size draw the sky's buffer whole.
    static constexpr int settling = 10;
    /// Half a second of frames shows that they are too busy; four seconds, that a larger frame would fit.
    static constexpr std::size_t judgedBeforeSmaller = 30;
    static constexpr std::size_t judgedBeforeLarger = 240;
    /// Past its period a frame is shown late and puts off the next, whether it waits for a beat (`FrameBeat`) or not.
    static constexpr double tooBusy = 1.0;

    /// What a frame took: from its events to its present (`busy`), of which filling pixels (`filling`), and of that
    /// what it keeps sharp, which keeps the window's pixels at every step (`keptSharp`), and laying it over the window
    /// (`laying`); the process's time on the processor over it, all its threads' (`processor`), nothing where that is
    /// not known; and what filling what it hid would take, where that shows within a moment (`uncovering`), so that a
    /// level under its title card is judged by what its frames will cost once it shows, before the first of them is
    /// due.
    struct Times {
        std::chrono::duration<double> busy, filling, keptSharp, laying, processor, uncovering{};
    };

    /// A frame as it is judged: as in `Times`, shares of its period.
    struct Frame {
        double busy, filling, keptSharp, laying, processor, uncovering;
    };

    /// `mostThreads`: how many threads this process fills each frame on at once, where it fills them; 0 where a
    /// driver does, whose threads are its own. Frames start at the window's pixels, on all of them.
    explicit FrameCosts(int mostThreads) : mostThreads_(mostThreads), threads_(mostThreads) {}

    std::size_t step() const { return step_; }
    int threads() const { return threads_; }
    int mostThreads() const { return mostThreads_; }
    /// Frames judged since the last change, those that settled it not counted.
    int held() const { return sinceChange_ - settling; }

    /// Keeps `took` among the frames judged, unless it is one of those just after a change; true where it is kept.
    bool note(const Times& took, std::chrono::duration<double> period);
    /// Frames from now on are drawn at `step` on `threads`: those before are forgotten.
    void changeTo(std::size_t step, int threads);

    /// The frames as they are judged: all those kept, and of them the latest half second; whether any of those was
    /// over its period, and whether enough were, for long enough, to be too busy.
    struct Judged {
        std::span<const Frame> judged, latest;
        bool anyOver, tooBusy;
    };
    Judged judge() const;
    /// Whether four seconds of frames are known, which a larger frame and fewer threads are judged by.
    bool enoughToGrow() const { return frames_.size() >= judgedBeforeLarger; }
    /// What all but a tenth of `frames` would have been busy for at `step` on `threads`, as a share of their period;
    /// the most where `allowed` is 0.
    double busyAt(std::span<const Frame> frames, std::size_t step, int threads, double allowed = rareFrames) const;
    /// The mean of their work there on the threads that fill them now: over 1, they would have taken more of the
    /// threads' time than a frame may.
    double workAt(std::span<const Frame> frames, std::size_t step) const;
    /// Whether the frames would take more of the filling threads' time than frames may at `step`.
    bool takesTooMuch(const Judged& frames, std::size_t step) const;
    /// The largest step from `step` down that the frames say would be within their time and the threads' on
    /// `threads`, or the smallest.
    std::size_t largestWithin(const Judged& frames, std::size_t step, int threads) const;
    /// Whether another program took a share of the cores that the frames were filled on: their filling threads ran on
    /// the processor for less of the time that they filled than an idle machine lets them. Not known, and taken as
    /// not, where a driver fills frames, or before the process's time on the processor is known.
    bool sharesTheCores() const;

private:
    /// What `frame` would have cost at `step`, as shares: of its period, the time that it would have been busy for
    /// (its filling grows with the side but for what it keeps at the window's pixels, its laying is what laying costs
    /// there, and the rest stays); and where frames are filled on several threads, of the time that a frame may take
    /// of theirs, its process's time on the processor, whose filling grows in the same way (0 where they are not
    /// known). The same on `threads` of the filling threads, which fill in proportion to how many they are.
    struct Cost {
        double busy, work;
    };
    Cost costAt(const Frame& frame, std::size_t step, int threads) const;
    /// What laying a frame over the window costs at `step`, as a share of the period: copied at the window's pixels,
    /// stretched at fewer.
    double layingAt(std::size_t step) const;

    int mostThreads_;
    int threads_;
    std::size_t step_ = 0;
    std::vector<Frame> frames_; ///< Since the last change, the newest last; no more than are judged.
    int sinceChange_ = 0;
    /// What laying the latest frames took, as shares of their periods, at the window's pixels and drawn smaller, once
    /// there were such frames.
    std::optional<double> copying_, stretching_;
};

} // namespace engine
