#pragma once

#include "engine/render/window/FrameCosts.h"
#include "engine/render/window/HoldOff.h"

#include <chrono>
#include <cstddef>
#include <optional>

namespace engine {

/// Chooses how a window's frames are filled, by what they cost on this machine (`FrameCosts`): the share of the
/// window's side that they are drawn at, then laid over the window filtered, and where the process fills them on
/// several threads, on how many of them. Three policies on the one model of costs, each a part below:
/// - **the scale**: the window's pixels while frames keep their pace and leave the processor room, fewer while they
///   take too much of their time or of the threads that fill them, and a step back once their costs say that the
///   larger frame would be within both too. A graphics chip keeps pace at any size, and draws at the window's pixels.
/// - **the threads**: all of them while the frames need them, and fewer where fewer fill frames well within their
///   time, as several threads spend more of the processor on the same pixels than fewer do. The window's pixels come
///   first: a frame goes smaller only on all of the threads.
/// - **steadiness**: when a change may be tried again after one that was given up, and how long a larger frame waits
///   where another program shares the cores, so that what a player sees does not change every few seconds.
class FillChoice {
public:
    static constexpr auto steps = FrameCosts::steps;
    using Times = FrameCosts::Times;

    /// `fillsOnTheProcessor`: whether frames are filled on the processor, by a driver or by this process; a graphics
    /// chip's stay at the window's pixels. `fillingThreads`: how many threads this process fills each frame on at
    /// once, where it fills them; 0 where a driver does, whose threads are its own.
    explicit FillChoice(bool fillsOnTheProcessor, int fillingThreads = 0)
        : adapts_(fillsOnTheProcessor), costs_(fillingThreads) {}

    float scale() const { return steps[costs_.step()]; }
    /// How many threads fill the next frame: at least 1, where the process fills frames on several, and 0 otherwise.
    int threads() const { return costs_.threads(); }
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
    using Judged = FrameCosts::Judged;

    /// The scale: a step smaller where the frames are too busy, a step larger where they would keep pace there.
    std::optional<Change> chooseScale(const Judged& frames);

    /// The threads: all of them as soon as fewer let a frame be late.
    std::optional<Change> moreThreadsWhereNeeded(const Judged& frames);
    /// And as few as leave the frames well within their time, at the window's pixels.
    Change fewerThreadsWhereRoom(const Judged& frames);

    /// Steadiness: whether a larger frame, and fewer threads, have waited as long as what was given up asks.
    bool mayGrow() const;
    bool mayTakeFewer() const;
    /// Makes a change, and notes what it gave up.
    Change change(std::size_t step, int threads);
    /// Notes what held, once a frame is kept.
    void held();

    bool adapts_;
    FrameCosts costs_;
    // Steadiness.
    /// For each step, the larger frames there given up again soon after.
    HoldOff<steps.size()> larger_;
    /// Frames judged at a smaller step before a larger is tried: 240 (four seconds at 60 a second), but 3,600 (a
    /// minute) after frames went smaller where another program shares the cores, unless the larger had held as long.
    int waitBeforeLarger_ = static_cast<int>(FrameCosts::judgedBeforeLarger);
    /// Fewer threads given up again soon after.
    HoldOff<1> fewer_;
};

} // namespace engine
