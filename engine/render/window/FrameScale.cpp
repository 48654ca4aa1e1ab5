#include "engine/render/window/FrameScale.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Frames after a change that are not judged: the first frames at a new size draw the sky's buffer whole.
constexpr int settling = 10;
/// Half a second of frames shows that they are too busy; four seconds, that a larger frame would fit.
constexpr std::size_t judgedBeforeSmaller = 30;
constexpr std::size_t judgedBeforeLarger = 240;
/// Past its period a frame is shown late and puts off the next, whether it waits for a beat (`FrameBeat`) or not.
constexpr double tooBusy = 1.0;
/// Below this, predicted for the larger frame, it keeps its beat with a tenth of it to spare for a machine that does
/// anything else: frames within their period are shown evenly spaced on the beat, so a larger frame costs no
/// smoothness until it is past it.
constexpr double roomToGrow = 0.9;
/// Where fewer threads had to be given up again, the next are tried only after twice as long, up to this many times;
/// and so for a larger frame, so that a scene that the prediction misjudges does not change its look every few
/// seconds.
constexpr int longestHoldOff = 3;
/// Where another program takes a share of the same cores, the frames' cost follows that share from moment to moment,
/// which a larger frame's prediction from a few seconds of them does not foresee: a larger frame tried every few
/// seconds is given up every few seconds too, and the scale changes where a player sees it. So there, once frames have
/// gone smaller, a larger frame is tried again only after a minute at the smaller, unless the step that they went
/// from had held for a minute first. On a machine of its own a scene grows back after four seconds, as a heavy moment
/// of its own (a level's beams, a burst) is over.
constexpr int aMinute = 60 * 60;
/// The filling threads ran on the processor for over 0.86 of the time that they filled on an idle machine (two and
/// three cores, 640 x 960 and 960 x 1440), and for 0.1 to 0.47 of it where a busy loop or two shared their two cores.
constexpr double ranWhereShared = 0.7;
/// A larger frame given up within this many frames of being chosen did not hold: the next try at that size waits
/// twice as long.
constexpr int soonAfter = 20 * 60;
/// Frames are too busy when more than one in ten of those judged are: a scene's rare heavy frame (a burst of smoke, a
/// picture decoded) does not make every later one softer.
constexpr double busyFramesAllowed = 0.1;
/// Frames on time between two late ones that still make one moment of them.
constexpr int onTimeBetween = 2;
/// Nor does a moment this many periods long (all that a picture over the whole screen hid showing at once, where the
/// scene did not foresee it): it is over before a smaller frame could spare any of it, and the scene would stay softer
/// after. It is counted in time, not in frames: eight frames of three periods each are a stutter of 0.4 s, which a
/// smaller frame would end.
constexpr double aMoment = 8;

/// A frame's filling costs a part for each of its rows and a part for each of its pixels: between the steps, it grew
/// with the side to a power of 1.4 to 1.6 in the scenes measured, where the pixels alone would give 2.
constexpr double fillingGrowth = 1.5;
/// Stretched over the window, a frame is read filtered, four texels for each pixel that is laid: that took 3.7 times
/// what copying it at the window's pixels took. Until a smaller frame has been laid, its cost is taken to be so.
constexpr double stretchingToCopying = 4;
/// Fewer threads fill a frame where all but a tenth of the frames would be within this share of their period on them,
/// and none over it, which leaves room for a busier moment than those judged before the frames go late.
constexpr double roomOnFewerThreads = 0.7;

/// The frames that the cost of laying is an average of, about.
constexpr double layingsAveraged = 10;

/// Frames' work on all the threads that fill them takes no more than this share of their time, on the whole, which
/// leaves the rest to the display's server and the machine's other programs: on two cores, frames that keep pace at
/// the window's pixels might otherwise take all of both, where smaller ones would keep pace for half of that.
constexpr double shareOfTheFillingThreads = 0.6;

/// The share that all but `allowed` of `shares` stay within.
double shareWithin(std::vector<double> shares, double allowed) {
    const auto kept = static_cast<std::ptrdiff_t>(static_cast<double>(shares.size()) * allowed);
    const auto at = shares.end() - 1 - kept;
    std::ranges::nth_element(shares, at);
    return *at;
}

} // namespace

double FrameScale::layingAt(std::size_t step) const {
    const double copying = copying_.value_or(0);
    return step == 0 ? copying : stretching_.value_or(copying * stretchingToCopying);
}

FrameScale::Cost FrameScale::costAt(const Frame& frame, std::size_t step, int threads) const {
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
    if (fillingThreads_ < 2)
        return {busy, 0};
    // The filling threads fill the frame and lay it over the window, all at once; the rest of the frame takes the
    // processor on one thread, and what is left of its time on the processor is filling. Fewer threads are taken to
    // spend as much of it on the same pixels: that they spend less is what they are chosen for, not what is judged.
    const double filling =
        std::max(0.0, frame.processor - (frame.busy - frame.filling - frame.laying) - frame.laying * threads_);
    const double processor = frame.processor + filling * scaled * grown + layingThere * threads_;
    return {busy, processor / (fillingThreads_ * shareOfTheFillingThreads)};
}

double FrameScale::busyAt(std::span<const Frame> frames, std::size_t step, int threads, double allowed) const {
    std::vector<double> busy;
    for (const Frame& frame : frames)
        busy.push_back(costAt(frame, step, threads).busy);
    return shareWithin(std::move(busy), allowed);
}

double FrameScale::workAt(std::span<const Frame> frames, std::size_t step) const {
    double work = 0;
    for (const Frame& frame : frames)
        work += costAt(frame, step, threads_).work;
    return work / static_cast<double>(frames.size());
}

FrameScale::Change FrameScale::change(std::size_t step, int threads) {
    if (step > step_) {
        const int held = sinceChange_ - settling;
        if (grewLast_ && held < soonAfter)
            givenUp_[step_] = std::min(givenUp_[step_] + 1, longestHoldOff);
        waitBeforeLarger_ = held >= aMinute || !sharesTheCores() ? static_cast<int>(judgedBeforeLarger) : aMinute;
    }
    if (step != step_)
        grewLast_ = step < step_;
    if (threads > threads_ && fewerLast_)
        fewerUndone_ = std::min(fewerUndone_ + 1, longestHoldOff);
    if (threads != threads_)
        fewerLast_ = threads < threads_;
    const Change changed{.scale = step != step_, .threads = threads != threads_};
    step_ = step;
    threads_ = threads;
    frames_.clear();
    sinceChange_ = 0;
    return changed;
}

bool FrameScale::sharesTheCores() const {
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

FrameScale::Change FrameScale::scenesChange() {
    if (!adapts_)
        return {};
    // The next scene is judged afresh: what was given up was given up for this one.
    givenUp_ = {};
    waitBeforeLarger_ = static_cast<int>(judgedBeforeLarger);
    if (threads_ >= fillingThreads_)
        return {};
    // Fewer threads did not fail here: the scene changed.
    fewerLast_ = false;
    return change(step_, fillingThreads_);
}

bool FrameScale::note(const Times& took, std::chrono::duration<double> period) {
    // A frame whose hidden part shows soon is judged as though it showed: it will, and the frames then could not
    // wait for the judgement.
    const double busy = (took.busy + took.uncovering) / period;
    // Laying costs about the same at every frame of a step, its first ones included: its mean over the latest few.
    const double laying = std::min(took.busy, took.laying) / period;
    std::optional<double>& layingHere = step_ == 0 ? copying_ : stretching_;
    layingHere = layingHere ? *layingHere + (laying - *layingHere) / layingsAveraged : laying;
    // Held within what an int counts, however long a step stays.
    sinceChange_ = std::min(sinceChange_ + 1, settling + 2 * (aMinute << longestHoldOff));
    if (sinceChange_ <= settling)
        return false;
    const std::chrono::duration<double> filling = std::min(took.busy, took.filling);
    frames_.push_back({busy, (filling + took.uncovering) / period, std::min(filling, took.keptSharp) / period, laying,
                       took.processor / period, took.uncovering / period});
    if (frames_.size() > judgedBeforeLarger)
        frames_.erase(frames_.begin());
    // Fewer threads that held for as long as it took to choose them have shown that they keep pace; a larger frame
    // that held for a minute has.
    if (sinceChange_ == settling + static_cast<int>(judgedBeforeLarger) && std::exchange(fewerLast_, false))
        fewerUndone_ = std::max(0, fewerUndone_ - 1);
    if (sinceChange_ == settling + aMinute && std::exchange(grewLast_, false))
        givenUp_[step_] = std::max(0, givenUp_[step_] - 1);
    return true;
}

FrameScale::Judged FrameScale::judge() const {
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
    const double allowed = busyFramesAllowed * static_cast<double>(judgedBeforeSmaller);
    const bool lasting = longest > aMoment && static_cast<double>(over) > allowed;
    return {.judged = judged,
            .latest = latest,
            .anyOver = over > 0,
            .tooBusy = lasting || static_cast<double>(over - longestOver) > allowed};
}

bool FrameScale::takesTooMuch(const Judged& frames, std::size_t step) const {
    // The filling threads' time is a matter of seconds, not of a moment: of all the frames judged, once there are
    // four seconds of them.
    return frames.judged.size() >= judgedBeforeLarger && workAt(frames.judged, step) > 1;
}

std::size_t FrameScale::largestWithin(const Judged& frames, std::size_t step, int threads) const {
    while (step + 1 < steps.size() && (busyAt(frames.latest, step, threads) > tooBusy || takesTooMuch(frames, step)))
        ++step;
    return step;
}

std::optional<FrameScale::Change> FrameScale::chooseScale(const Judged& frames) {
    // Smaller as soon as the frames are too busy, to the largest step that they say would be within both their time
    // and the threads', or the smallest.
    if ((frames.tooBusy || takesTooMuch(frames, step_)) && step_ + 1 < steps.size())
        return change(largestWithin(frames, step_ + 1, threads_), threads_);
    // Larger once four seconds of frames say that the larger would be within both, on all the threads, and they have
    // waited as long as what was given up asks.
    const int since = sinceChange_ - settling;
    if (step_ > 0 && frames_.size() >= judgedBeforeLarger && since >= waitBeforeLarger_ << givenUp_[step_ - 1] &&
        busyAt(frames.judged, step_ - 1, fillingThreads_) < roomToGrow && workAt(frames.judged, step_ - 1) < roomToGrow)
        return change(step_ - 1, fillingThreads_);
    return std::nullopt;
}

std::optional<FrameScale::Change> FrameScale::moreThreadsWhereNeeded(const Judged& frames) {
    // All the threads fill frames before any is drawn smaller, and as soon as a frame on fewer is late.
    if (threads_ < fillingThreads_ && (frames.anyOver || takesTooMuch(frames, step_)))
        return change(largestWithin(frames, step_, fillingThreads_), fillingThreads_);
    return std::nullopt;
}

FrameScale::Change FrameScale::fewerThreadsWhereRoom(const Judged& frames) {
    // Only at the window's pixels, once four seconds of frames say so: a smaller frame tries the larger on all the
    // threads.
    if (step_ > 0 || frames_.size() < judgedBeforeLarger ||
        sinceChange_ - settling < static_cast<int>(judgedBeforeLarger << fewerUndone_))
        return {};
    // As few as would leave room, at once.
    const auto roomOn = [&](int threads) {
        return busyAt(frames.judged, step_, threads) < roomOnFewerThreads &&
               busyAt(frames.judged, step_, threads, 0) < tooBusy;
    };
    int fewer = threads_;
    while (fewer > 1 && roomOn(fewer - 1))
        --fewer;
    return fewer < threads_ ? change(step_, fewer) : Change{};
}

FrameScale::Change FrameScale::frameTook(const Times& took, std::chrono::duration<double> period) {
    if (!adapts_ || period.count() <= 0 || !note(took, period))
        return {};
    const Judged frames = judge();
    // The window's pixels come first: more threads before a smaller frame, a larger frame before fewer threads.
    if (const std::optional<Change> more = moreThreadsWhereNeeded(frames))
        return *more;
    if (const std::optional<Change> scale = chooseScale(frames))
        return *scale;
    return fewerThreadsWhereRoom(frames);
}

} // namespace engine
