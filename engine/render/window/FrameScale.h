#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Chooses the share of the window's side that frames are drawn at, then laid over the window filtered, by what they
/// cost on this machine: the window's pixels while frames keep their pace and leave the processor room, fewer while
/// they take too much of their time or of the threads that fill them, and a step back once their costs say that the
/// larger frame would be within both too. A graphics chip keeps pace at any size, and draws at the window's pixels.
/// Where the process fills frames on several threads, it also chooses how many of them fill each frame: all of them
/// while the frames need them, and fewer where fewer fill frames well within their time, as several threads spend more
/// of the processor on the same pixels than fewer do. The window's pixels come first: a frame goes smaller only on all
/// of the threads.
class FrameScale {
public:
    /// A frame between two steps costs about as much as the larger: laying it over the window costs about a filtered
    /// window whatever its size.
    static constexpr std::array steps{1.0f, 0.75f, 0.5f};

    /// `fillingThreads`: how many threads this process fills each frame on at once, where it fills them; 0 where a
    /// driver does, whose threads are its own.
    explicit FrameScale(bool drawsInSoftware, int fillingThreads = 0)
        : adapts_(drawsInSoftware), fillingThreads_(fillingThreads), threads_(fillingThreads) {}

    /// What a frame took: from its events to its present (`busy`), of which filling pixels (`filling`), and of that
    /// what it keeps sharp, which keeps the window's pixels at every step (`keptSharp`), and laying it over the window
    /// (`laying`); the process's time on the processor over it, all its threads' (`processor`), nothing where that is
    /// not known; and what filling what it hid would take, where that shows within a moment (`uncovering`), so that a
    /// level under its title card is judged by what its frames will cost once it shows, before the first of them is
    /// due.
    struct Times {
        std::chrono::duration<double> busy, filling, keptSharp, laying, processor, uncovering{};
    };

    float scale() const { return steps[step_]; }
    /// How many threads fill the next frame: at least 1, where the process fills frames on several, and 0 otherwise.
    int threads() const { return threads_; }
    /// What a judgement changed: the scale, the threads, or both.
    struct Change {
        bool scale = false, threads = false;
        explicit operator bool() const { return scale || threads; }
    };
    /// Two scenes show at once for a moment, a cross-fade's frames, which are not judged: all the threads fill frames
    /// until the next scene's are.
    Change scenesChange();
    /// Notes what a frame took of the `period` that it had, and judges the scale (`chooseScale`) and the threads that
    /// fill frames (`moreThreadsWhereNeeded`, `fewerThreadsWhereRoom`) by it and those before.
    Change frameTook(const Times& took, std::chrono::duration<double> period);

private:
    struct Frame {
        double busy, filling, keptSharp, laying, processor, uncovering; ///< As in `Times`, shares of the period.
    };

    /// What `frame` would have cost at `step`, as shares: of its period, the time that it would have been busy for
    /// (its filling grows with the side but for what it keeps at the window's pixels, its laying is what laying costs
    /// there, and the rest stays); and where frames are filled on several threads, of the time that a frame may take
    /// of theirs, its process's time on the processor, whose filling grows in the same way (0 where they are not
    /// known).
    struct Cost {
        double busy, work;
    };
    /// The same on `threads` of the filling threads, which fill in proportion to how many they are.
    Cost costAt(const Frame& frame, std::size_t step, int threads) const;
    /// What all but a tenth of `frames` would have been busy for at `step` on `threads`; the most where `allowed` is 0.
    double busyAt(std::span<const Frame> frames, std::size_t step, int threads, double allowed = 0.1) const;
    /// The mean of their work there: over 1, they would have taken more of the threads' time than a frame may.
    double workAt(std::span<const Frame> frames, std::size_t step) const;
    /// What laying a frame over the window costs at `step`, as a share of the period: copied at the window's pixels,
    /// stretched at fewer.
    double layingAt(std::size_t step) const;
    Change change(std::size_t step, int threads);
    /// Whether another program took a share of the cores that the judged frames were filled on: their filling
    /// threads ran on the processor for less of the time that they filled than an idle machine lets them. Not known,
    /// and taken as not, where a driver fills frames, or before the process's time on the processor is known.
    bool sharesTheCores() const;

    /// Keeps `took` among the frames judged, unless it is one of those just after a change; true where it is kept.
    bool note(const Times& took, std::chrono::duration<double> period);
    /// The frames as they are judged: all those kept, and of them the latest half second; whether any of those was
    /// over its period, and whether enough were, for long enough, to be too busy.
    struct Judged {
        std::span<const Frame> judged, latest;
        bool anyOver, tooBusy;
    };
    Judged judge() const;
    /// Whether the frames would take more of the filling threads' time than frames may at `step`.
    bool takesTooMuch(const Judged& frames, std::size_t step) const;
    /// The largest step from `step` down that the frames say would be within their time and the threads' on
    /// `threads`, or the smallest.
    std::size_t largestWithin(const Judged& frames, std::size_t step, int threads) const;
    /// The scale: a step smaller where the frames are too busy, a step larger where they would keep pace there.
    std::optional<Change> chooseScale(const Judged& frames);
    /// The threads: all of them as soon as fewer let a frame be late.
    std::optional<Change> moreThreadsWhereNeeded(const Judged& frames);
    /// And as few as leave the frames well within their time, at the window's pixels.
    Change fewerThreadsWhereRoom(const Judged& frames);

    bool adapts_;
    int fillingThreads_;
    int threads_;
    std::size_t step_ = 0;
    std::vector<Frame> frames_; ///< Since the step last changed, the newest last; no more than are judged.
    int sinceChange_ = 0;
    bool grewLast_ = false; ///< The last change was to a larger frame, which has not held for a minute yet.
    /// For each step, the larger frames there given up again soon after: each doubles the wait before the next.
    std::array<int, steps.size()> givenUp_{};
    /// Frames judged at a smaller step before a larger is tried: four seconds, but a minute after frames went smaller
    /// where another program shares the cores, unless the larger had held for a minute first.
    int waitBeforeLarger_ = 240;
    bool fewerLast_ = false; ///< The last change was to fewer threads, which have not held long yet.
    int fewerUndone_ = 0;    ///< Fewer threads given up again soon after: each doubles the wait before the next.
    /// What laying the latest frames took, as shares of their periods, at the window's pixels and drawn smaller, once
    /// there were such frames.
    std::optional<double> copying_, stretching_;
};

} // namespace engine
