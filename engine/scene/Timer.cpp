// Counts down whole ticks to a node's callback, so that delays and repeats land on the same tick on every machine.

#include "engine/scene/Timer.h"

#include "engine/Clock.h"

namespace engine {

Timer::Timer(Phase phase, std::string_view name, Repeat repeat, Node::Callback callback)
    : Task(phase), name_(name), callback_(std::move(callback)), interval_(ticksIn(repeat.interval)),
      ticksLeft_(ticksIn(repeat.delay)), repeatsLeft_(repeat.repeats) {}

void Timer::step() {
    if (--ticksLeft_ > 0) {
        return;
    }
    ticksLeft_ = interval_;
    // Ended before the last call, so that the callback may schedule the same name again.
    if (repeatsLeft_ != Repeat::forever && repeatsLeft_-- <= 0) {
        end();
    }
    callback_();
}

} // namespace engine
