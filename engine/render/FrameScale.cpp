#include "engine/render/FrameScale.h"

#include <algorithm>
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
/// Where a larger frame had to be given up again, the next is tried only after twice as long, up to this many
/// times, so that a scene that the prediction misjudges does not change its look every few seconds.
constexpr int longestHoldOff = 3;
/// Frames are too busy when more than one in ten of those judged are: a scene's rare heavy frame (a burst of smoke, a
/// picture decoded) does not make every later one softer.
constexpr double busyFramesAllowed = 0.1;
/// Nor does a moment this many frames long, however heavy (a title card fading out over the whole screen as a level's
/// opening ends): it is over before a smaller frame could spare any of it, and the scene would stay softer after.
constexpr std::ptrdiff_t aMoment = 8;

/// The share that all but `allowed` of `shares` stay within.
double shareWithin(std::vector<double> shares, double allowed) {
    const auto kept = static_cast<std::ptrdiff_t>(static_cast<double>(shares.size()) * allowed);
    const auto at = shares.end() - 1 - kept;
    std::ranges::nth_element(shares, at);
    return *at;
}

} // namespace

double FrameScale::predicted(const Frame& frame, std::size_t step) const {
    const float side = steps[step] / steps[step_];
    return frame.busy + frame.filling * (side * side - 1);
}

bool FrameScale::change(std::size_t step) {
    const bool grows = step < step_;
    if (!grows && grewLast_)
        growthsUndone_ = std::min(growthsUndone_ + 1, longestHoldOff);
    grewLast_ = grows;
    step_ = step;
    frames_.clear();
    sinceChange_ = 0;
    return true;
}

bool FrameScale::frameTook(std::chrono::duration<double> busy, std::chrono::duration<double> filling,
                           std::chrono::duration<double> period) {
    if (!adapts_ || period.count() <= 0)
        return false;
    // Held within what an int counts, however long a step stays.
    sinceChange_ = std::min(sinceChange_ + 1, settling + 2 * static_cast<int>(judgedBeforeLarger << longestHoldOff));
    if (sinceChange_ <= settling)
        return false;
    frames_.push_back({busy / period, std::min(busy, filling) / period});
    if (frames_.size() > judgedBeforeLarger)
        frames_.pop_front();
    // A larger frame that has held for as long as it took to be chosen has shown that it keeps pace.
    if (grewLast_ && sinceChange_ == settling + static_cast<int>(judgedBeforeLarger)) {
        grewLast_ = false;
        growthsUndone_ = std::max(0, growthsUndone_ - 1);
    }
    // Too busy as soon as more frames of the latest half second are over than would be allowed of all of it, and they
    // span more than a moment: a scene that starts far beyond what the machine fills in time is late for a few frames,
    // not for half a second. It goes to the largest step that those frames say would keep pace, or the smallest.
    const auto latest = frames_.end() - static_cast<std::ptrdiff_t>(std::min(frames_.size(), judgedBeforeSmaller));
    const auto isOver = [](const Frame& frame) { return frame.busy > tooBusy; };
    const auto over = std::count_if(latest, frames_.end(), isOver);
    const auto firstOver = std::find_if(latest, frames_.end(), isOver);
    const auto lastOver = std::find_if(frames_.rbegin(), std::make_reverse_iterator(latest), isOver);
    const bool lasting = over > 0 && std::distance(firstOver, lastOver.base()) > aMoment;
    if (static_cast<double>(over) > busyFramesAllowed * static_cast<double>(judgedBeforeSmaller) && lasting &&
        step_ + 1 < steps.size()) {
        std::size_t smaller = step_ + 1;
        for (; smaller + 1 < steps.size(); ++smaller) {
            std::vector<double> there;
            for (auto frame = latest; frame != frames_.end(); ++frame)
                there.push_back(predicted(*frame, smaller));
            if (shareWithin(std::move(there), busyFramesAllowed) <= tooBusy)
                break;
        }
        return change(smaller);
    }
    const int holdOff = static_cast<int>(judgedBeforeLarger << growthsUndone_);
    if (frames_.size() >= judgedBeforeLarger && step_ > 0 && sinceChange_ - settling >= holdOff) {
        std::vector<double> there;
        for (const Frame& frame : frames_)
            there.push_back(predicted(frame, step_ - 1));
        if (shareWithin(std::move(there), busyFramesAllowed) < roomToGrow)
            return change(step_ - 1);
    }
    return false;
}

std::chrono::duration<double> FrameBeat::handAfter() const {
    return std::max(beat_ - presenting_, std::chrono::duration<double>::zero());
}

void FrameBeat::frameShown(std::chrono::duration<double> ready, std::chrono::duration<double> presenting,
                           std::chrono::duration<double> period) {
    if (period.count() <= 0)
        return;
    presenting_ = presenting;
    shown_.push_back((ready + presenting) / period);
    if (shown_.size() > judgedBeforeSmaller)
        shown_.pop_front();
    if (shown_.size() == judgedBeforeSmaller)
        beat_ = period * std::min(1.0, shareWithin({shown_.begin(), shown_.end()}, busyFramesAllowed));
}

} // namespace engine
