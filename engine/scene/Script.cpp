// Plays an action in whole ticks: when each part begins, how far it has come, and when it ends, so that loops and
// sequences never drift from the clock.

#include "engine/scene/Script.h"

#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ticks toTicks(float seconds) {
    const Ticks exact = std::max(static_cast<double>(seconds), 0.0) * ticksPerSecond;
    const Ticks whole = std::round(exact);
    return std::abs(exact - whole) < tickTolerance ? whole : exact;
}

Action::Action(std::shared_ptr<const Script> script) : script_(std::move(script)) {}

float Action::duration() const {
    return static_cast<float>(script_->length / ticksPerSecond);
}

Playback::Playback(const Action& action) : run_(action.script().makeRun()), length_(action.script().length) {}

bool Playback::playTo(const Stage& stage, Ticks time) {
    if (state_ == State::Over || stage.task.hasEnded()) {
        return state_ == State::Over;
    }
    if (state_ == State::Waiting) {
        state_ = State::Playing;
        run_->begin(stage);
    }
    if (length_ > 0 && time < length_ - tickTolerance) {
        run_->advance(stage, time);
        return false;
    }
    state_ = State::Over;
    run_->finish(stage);
    return true;
}

} // namespace engine
