#pragma once

namespace engine {

inline constexpr int ticksPerSecond = 60;
inline constexpr float tickSeconds = 1.0f / ticksPerSecond;

/// The number of ticks after which `seconds` have passed.
constexpr int ticksIn(float seconds) {
    // Just short of rounding up, so that 0.1f, a hair more than six ticks, does not become seven.
    return static_cast<int>(seconds * ticksPerSecond + 0.99f);
}

/// Turns the display's uneven time into whole ticks. After a stall it catches up by a few ticks and drops the rest.
class FrameClock {
public:
    /// How many ticks to run now that `seconds` more have passed.
    int advance(double seconds);

private:
    double owed_ = 0;
};

} // namespace engine
