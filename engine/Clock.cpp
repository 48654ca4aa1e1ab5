// Turns the display's frame times into the fixed ticks that play counts in, so that a slow frame is caught up on and a
// long stall forgotten rather than played through at once.

#include "engine/Clock.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double mostTicksAtOnce = 5;
/// Frame times this close to one tick count as one, or a 60 Hz display's jitter would skip and double ticks.
constexpr double jitterTicks = 0.02;

} // namespace

int FrameClock::advance(double seconds) {
    double passed = std::max(seconds, 0.0) * ticksPerSecond;
    if (passed > 1 - jitterTicks && passed < 1 + jitterTicks) {
        passed = 1;
    }
    owed_ = std::min(owed_ + passed, mostTicksAtOnce);
    const int ticks = static_cast<int>(owed_);
    owed_ -= ticks;
    return ticks;
}

} // namespace engine
