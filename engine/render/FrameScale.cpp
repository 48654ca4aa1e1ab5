#include "engine/render/FrameScale.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// On fewer threads than this the busiest levels spend more of a frame's time filling it at the window's pixels than
/// it has (docs/performance.md), so frames start at the smallest step there.
constexpr int fewestThreadsAtFullScale = 3;
/// Frames after a change that are not judged: the first frames at a new size draw the sky's buffer whole.
constexpr int settling = 10;
/// Half a second of frames shows that they are too busy; four seconds, that a larger frame would fit.
constexpr std::size_t judgedBeforeSmaller = 30;
constexpr std::size_t judgedBeforeLarger = 240;
/// Past this share of its period a frame is at risk of missing its slot on a machine that does anything else.
constexpr double tooBusy = 0.8;
/// Below this, predicted for the larger frame, it keeps its slot with room to spare.
constexpr double roomToGrow = 0.6;
/// Where a larger frame had to be given up again, the next is tried only after twice as long, up to this many times,
/// so that a scene that the prediction misjudges does not change its look every few seconds.
constexpr int longestHoldOff = 3;
/// Frames are too busy when more than one in ten of those judged are: a scene's rare heavy frame (a burst of smoke, a
/// picture decoded) does not make every later one softer.
constexpr double busyFramesAllowed = 0.1;

/// The share that all but `allowed` of `shares` stay within.
double shareWithin(std::vector<double> shares, double allowed) {
    const auto kept = static_cast<std::ptrdiff_t>(static_cast<double>(shares.size()) * allowed);
    const auto at = shares.end() - 1 - kept;
    std::ranges::nth_element(shares, at);
    return *at;
}

} // namespace

FrameScale::FrameScale(bool drawsInSoftware, int rasteriserThreads) : adapts_(drawsInSoftware) {
    if (drawsInSoftware && rasteriserThreads < fewestThreadsAtFullScale)
        step_ = steps.size() - 1;
}

bool FrameScale::frameTook(std::chrono::duration<double> busy, std::chrono::duration<double> filling,
                           std::chrono::duration<double> period) {
    if (!adapts_ || period.count() <= 0)
        return false;
    // Held within what an int counts, however long a scale stays.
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
    const auto change = [&](std::size_t step) {
        const bool grows = step < step_;
        if (!grows && grewLast_)
            growthsUndone_ = std::min(growthsUndone_ + 1, longestHoldOff);
        grewLast_ = grows;
        step_ = step;
        frames_.clear();
        sinceChange_ = 0;
        return true;
    };
    if (frames_.size() >= judgedBeforeSmaller && step_ + 1 < steps.size()) {
        std::vector<double> latest;
        for (auto frame = frames_.end() - judgedBeforeSmaller; frame != frames_.end(); ++frame)
            latest.push_back(frame->busy);
        if (shareWithin(std::move(latest), busyFramesAllowed) > tooBusy)
            return change(step_ + 1);
    }
    const int holdOff = static_cast<int>(judgedBeforeLarger << growthsUndone_);
    if (frames_.size() >= judgedBeforeLarger && step_ > 0 && sinceChange_ - settling >= holdOff) {
        // The filling grows with the pixels, the rest of a frame stays as it is.
        const float side = steps[step_ - 1] / steps[step_];
        std::vector<double> predicted;
        for (const Frame& frame : frames_)
            predicted.push_back(frame.busy + frame.filling * (side * side - 1));
        if (shareWithin(std::move(predicted), busyFramesAllowed) < roomToGrow)
            return change(step_ - 1);
    }
    return false;
}

} // namespace engine
