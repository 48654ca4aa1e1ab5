// Box2D profiles every step by reading the system's clock again and again, which can be half the cost of a tick.
// Nothing here reads that profile, so this program's timer stands still.

#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0;
}
