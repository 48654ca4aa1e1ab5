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
/// Past this share of its period a frame is at risk of missing its slot on a machine that does anything else.
constexpr double tooBusy = 0.8;
/// Below this, predicted for the larger frame, it keeps its slot with room to spare.
constexpr double roomToGrow = 0.6;
/// A frame is too busy to keep when more than one in ten of the frames judged are: a scene's rare heavy frame (a
/// burst of smoke, a picture decoded) does not make every later one softer.
constexpr double busyFramesAllowed = 0.1;

/// The share that all but `allowed` of the frames stay within.
double shareWithin(const std::deque<double>& busy, double allowed) {
    std::vector<double> sorted(busy.begin(), busy.end());
    const auto kept = static_cast<std::size_t>(static_cast<double>(sorted.size()) * allowed);
    std::ranges::nth_element(sorted, sorted.end() - 1 - static_cast<std::ptrdiff_t>(kept), std::less{});
    return sorted[sorted.size() - 1 - kept];
}

} // namespace

bool FrameScale::frameTook(std::chrono::duration<double> busy, std::chrono::duration<double> period) {
    if (!adapts_ || period.count() <= 0 || ++sinceChange_ <= settling)
        return false;
    busy_.push_back(busy / period);
    if (busy_.size() > judgedBeforeLarger)
        busy_.pop_front();
    const auto change = [&](std::size_t step) {
        step_ = step;
        busy_.clear();
        sinceChange_ = 0;
        return true;
    };
    if (busy_.size() >= judgedBeforeSmaller && step_ + 1 < steps.size()) {
        const std::deque<double> latest(busy_.end() - judgedBeforeSmaller, busy_.end());
        if (shareWithin(latest, busyFramesAllowed) > tooBusy)
            return change(step_ + 1);
    }
    if (busy_.size() >= judgedBeforeLarger && step_ > 0) {
        // The fill grows with the pixels; the rest of a frame does not, so this overestimates.
        const float growth = steps[step_ - 1] / steps[step_];
        if (shareWithin(busy_, busyFramesAllowed) * growth * growth < roomToGrow)
            return change(step_ - 1);
    }
    return false;
}

} // namespace engine
