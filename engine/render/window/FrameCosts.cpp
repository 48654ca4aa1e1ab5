// The one model of what frames cost at each share of the window's side and on each count of threads, worked out from
// what the latest frames took, on which the window chooses its scale and its threads.

#include "engine/render/window/FrameCosts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

double FrameCosts::layingAt(std::size_t step) const {
    // Stretched over the window, a frame is read filtered, four texels for each pixel that is laid: that took 3.7
    // times what copying it at the window's pixels took. Until a smaller frame has been laid, its cost is taken to be
    // so.
    constexpr double stretchingToCopying = 4;
    const double copying = copying_.value_or(0);
    return step == 0 ? copying : stretching_.value_or(copying * stretchingToCopying);
}

FrameCosts::Cost FrameCosts::costAt(const Frame& frame, std::size_t step, int threads) const {
    // A frame's filling costs a part for each of its rows and a part for each of its pixels: between the steps, it
    // grew with the side to a power of 1.4 to 1.6 in the scenes measured, where the pixels alone would give 2.
    constexpr double fillingGrowth = 1.5;
    // Frames' work on all the threads that fill them takes no more than this share of their time, on the whole, which
    // leaves the rest to the display's server and the machine's other programs: on two cores, frames that keep pace at
    // the window's pixels might otherwise take all of both, where smaller ones would keep pace for half of that.
    constexpr double shareOfTheFillingThreads = 0.6;
    const double side = steps[step] / steps[step_];
    const double grown = std::pow(side, fillingGrowth) - 1;
    const double layingThere = (step == 0) != (step_ == 0) ? layingAt(step) - frame.laying : 0;
    // What a frame keeps sharp is filled at the window's pixels at every step.
    const double scaled = frame.filling > 0 ? std::clamp(1 - frame.keptSharp / frame.filling, 0.0, 1.0) : 1;
    const double fillingThere = frame.filling * (1 + scaled * grown);
    // The threads take blocks of rows as they come free, so each fills about as many, and they lay the frame over the
    // window together.
    const double onThreads = threads_ > 0 && threads > 0 ? static_cast<double>(threads_) / threads : 1;
    const double busy =
        frame.busy - frame.filling - frame.laying + (fillingThere + frame.laying) * onThreads + layingThere;
    if (mostThreads_ < 2)
        return {busy, 0};
    // The filling threads fill the frame and lay it over the window, all at once; the rest of the frame takes the
    // processor on one thread, and what is left of its time on the processor is filling. Fewer threads are taken to
    // spend as much of it on the same pixels: that they spend less is what they are chosen for, not what is judged.
    const double filling =
        std::max(0.0, frame.processor - (frame.busy - frame.filling - frame.laying) - frame.laying * threads_);
    const double processor = frame.processor + filling * scaled * grown + layingThere * threads_;
    return {busy, processor / (mostThreads_ * shareOfTheFillingThreads)};
}

double FrameCosts::busyAt(std::span<const Frame> frames, std::size_t step, int threads, double allowed) const {
    std::vector<double> busy;
    for (const Frame& frame : frames)
        busy.push_back(costAt(frame, step, threads).busy);
    return withinAllBut(std::move(busy), allowed);
}

double FrameCosts::workAt(std::span<const Frame> frames, std::size_t step) const {
    double work = 0;
    for (const Frame& frame : frames)
        work += costAt(frame, step, threads_).work;
    return work / static_cast<double>(frames.size());
}

bool FrameCosts::takesTooMuch(const Judged& frames, std::size_t step) const {
    // The filling threads' time is a matter of seconds, not of a moment: of all the frames judged, once there are
    // four seconds of them.
    return frames.judged.size() >= judgedBeforeLarger && workAt(frames.judged, step) > 1;
}

std::size_t FrameCosts::largestWithin(const Judged& frames, std::size_t step, int threads) const {
    while (step + 1 < steps.size() && (busyAt(frames.latest, step, threads) > tooBusy || takesTooMuch(frames, step)))
        ++step;
    return step;
}

bool FrameCosts::sharesTheCores() const {
    // The filling threads ran on the processor for over 0.86 of the time that they filled on an idle machine (two and
    // three cores, 640 x 960 and 960 x 1440), and for 0.1 to 0.47 of it where a busy loop or two shared their two
    // cores.
    constexpr double ranWhereShared = 0.7;
    if (threads_ < 1)
        return false;
    // What the filling threads spent on the processor is what the process spent but for the rest of each frame, on
    // one thread, as in `costAt`; what filling what a frame hid would take was not spent.
    double ran = 0, filled = 0;
    for (const Frame& frame : frames_) {
        if (frame.processor <= 0)
            return false;
        const double filling = frame.filling - frame.uncovering;
        ran += std::max(0.0, frame.processor - (frame.busy - frame.uncovering - filling - frame.laying) -
                                 frame.laying * threads_);
        filled += filling * threads_;
    }
    return filled > 0 && ran / filled < ranWhereShared;
}

void FrameCosts::changeTo(std::size_t step, int threads) {
    step_ = step;
    threads_ = threads;
    frames_.clear();
    sinceChange_ = 0;
}

bool FrameCosts::note(const Times& took, std::chrono::duration<double> period) {
    // The frames that the cost of laying is an average of, about.
    constexpr double layingsAveraged = 10;
    // Frames held at one step are counted up to over three days of them, past any wait, within what an int counts.
    constexpr int heldAtMost = 1 << 24;
    // A frame whose hidden part shows soon is judged as though it showed: it will, and the frames then could not
    // wait for the judgement.
    const double busy = (took.busy + took.uncovering) / period;
    // Laying costs about the same at every frame of a step, its first ones included: its mean over the latest few.
    const double laying = std::min(took.busy, took.laying) / period;
    std::optional<double>& layingHere = step_ == 0 ? copying_ : stretching_;
    layingHere = layingHere ? *layingHere + (laying - *layingHere) / layingsAveraged : laying;
    sinceChange_ = std::min(sinceChange_ + 1, heldAtMost);
    if (sinceChange_ <= settling)
        return false;
    const std::chrono::duration<double> filling = std::min(took.busy, took.filling);
    frames_.push_back({busy, (filling + took.uncovering) / period, std::min(filling, took.keptSharp) / period, laying,
                       took.processor / period, took.uncovering / period});
    if (frames_.size() > judgedBeforeLarger)
        frames_.erase(frames_.begin());
    return true;
}

FrameCosts::Judged FrameCosts::judge() const {
    // Frames on time between two late ones that still make one moment of them.
    constexpr int onTimeBetween = 2;
    // Nor does a moment this many periods long (all that a picture over the whole screen hid showing at once, where
    // the scene did not foresee it): it is over before a smaller frame could spare any of it, and the scene would stay
    // softer after. It is counted in time, not in frames: eight frames of three periods each are a stutter of 0.4 s,
    // which a smaller frame would end.
    constexpr double aMoment = 8;
    const std::span<const Frame> judged(frames_);
    const std::span<const Frame> latest = judged.last(std::min(judged.size(), judgedBeforeSmaller));
    // Too busy as soon as more frames of the latest half second are over than would be allowed of all of it, beside
    // one moment, or that moment lasts longer than one: a scene that starts far beyond what the machine fills in time
    // is late for a few frames, not for half a second. The over frames fall in runs, each from an over frame to the
    // last that follows it with no more than `onTimeBetween` frames on time between, which last from the first to the
    // last in periods, as a frame on time between them still takes one. The longest is the moment: a level's opening
    // that ends, and a stray late frame a third of a second after, are not a scene too busy for its pixels, which the
    // frames between show that it is not.
    int over = 0, longestOver = 0, runOver = 0;
    double longest = 0, run = 0;
    int onTime = onTimeBetween + 1;
    for (const Frame& frame : latest) {
        if (frame.busy <= tooBusy) {
            ++onTime;
            continue;
        }
        if (onTime > onTimeBetween) {
            run = 0;
            runOver = 0;
        } else {
            run += onTime;
        }
        run += std::max(1.0, frame.busy);
        ++over;
        ++runOver;
        onTime = 0;
        if (run > longest) {
            longest = run;
            longestOver = runOver;
        }
    }
    const double allowed = rareFrames * static_cast<double>(judgedBeforeSmaller);
    const bool lasting = longest > aMoment && static_cast<double>(over) > allowed;
    return {.judged = judged,
            .latest = latest,
            .anyOver = over > 0,
            .tooBusy = lasting || static_cast<double>(over - longestOver) > allowed};
}

} // namespace engine
