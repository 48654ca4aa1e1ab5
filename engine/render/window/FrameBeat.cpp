// When a frame filled on the processor is shown: on a beat that follows what nine in ten of the latest frames took, so
// that frames reach the eye evenly spaced however unevenly their work falls.

#include "engine/render/window/FrameBeat.h"

#include "engine/render/window/WithinAllBut.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// The latest frames that the beat follows: half a second of them.
constexpr std::size_t latestFrames = 30;
/// A frame filled on the processor is shown no sooner than this share of its period after it began, as a display
/// that paces presents shows it about a period after: a frame far heavier than those before it (where a level's
/// opening ends and all that it hid shows) then comes after the last by its own work and a tenth of a period, not by
/// that and all the time that the last had to spare.
constexpr double shownAtTheSoonest = 0.9;

} // namespace

std::chrono::duration<double> FrameBeat::handAfter() const {
    return std::max(beat_ - presenting_, std::chrono::duration<double>::zero());
}

void FrameBeat::frameShown(std::chrono::duration<double> ready, std::chrono::duration<double> presenting,
                           std::chrono::duration<double> period) {
    if (period.count() <= 0)
        return;
    presenting_ = presenting;
    shown_.push_back((ready + presenting) / period);
    if (shown_.size() > latestFrames)
        shown_.pop_front();
    // All but the rare heavy frames were ready by the beat: they do not hold every later one back.
    const double latest =
        shown_.size() == latestFrames ? withinAllBut(std::vector<double>(shown_.begin(), shown_.end()), rareFrames) : 0;
    beat_ = period * std::clamp(latest, shownAtTheSoonest, 1.0);
}

} // namespace engine
