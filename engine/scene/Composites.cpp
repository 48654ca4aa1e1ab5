// The actions that are made of other actions.

#include "engine/scene/Script.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::act {
namespace {

// Serves as a length, as a count of laps and as the time that `finish` plays to: less any finite
// start it is still infinite, so it lies past the end of every finite part.
constexpr double endless = std::numeric_limits<double>::infinity();

/// The time within a part that begins at `start`. Only the first part can be pulled back beyond its beginning.
Ticks timeSince(Ticks start, Ticks time) {
    // With a start of 10, times 8 and 10 give 0 and 12 gives 2; with a start of 0, a time of -2
    // stays -2, as an easing that dips below 0 asks.
    return start > 0 && time - start < tickTolerance ? 0 : time - start;
}

class Together final : public ActionRun {
public:
    explicit Together(const std::vector<Action>& actions) : parts_(actions.begin(), actions.end()) {}

    void begin(const Stage& /*stage*/) override { std::ranges::for_each(parts_, &Playback::rewind); }
    void advance(const Stage& stage, Ticks time) override {
        for (Playback& part : parts_) {
            part.playTo(stage, time);
        }
    }
    void finish(const Stage& stage) override { advance(stage, endless); }

private:
    std::vector<Playback> parts_;
};

class Sequence final : public ActionRun {
public:
    explicit Sequence(const std::vector<Action>& actions) : parts_(actions.begin(), actions.end()) {}

    void begin(const Stage& /*stage*/) override {
        std::ranges::for_each(parts_, &Playback::rewind);
        current_ = 0;
        start_ = 0;
    }
    void advance(const Stage& stage, Ticks time) override {
        // One tick can pass through several parts, each taking up the time that the last left
        // over: with lengths 2 and 3, a time of 2.5 ends the first and plays the second at 0.5. A
        // time that falls back never reopens a finished part.
        while (current_ < parts_.size() && parts_[current_].playTo(stage, timeSince(start_, time))) {
            start_ += parts_[current_++].length();
        }
    }
    void finish(const Stage& stage) override { advance(stage, endless); }

private:
    std::vector<Playback> parts_;
    std::size_t current_ = 0;
    Ticks start_ = 0;
};

class Laps final : public ActionRun {
public:
    Laps(const Action& action, double count) : lap_(action), count_(count) {}

    void begin(const Stage& /*stage*/) override {
        lap_.rewind();
        done_ = 0;
        start_ = 0;
    }
    void advance(const Stage& stage, Ticks time) override {
        // A count of 0 or less plays nothing. With laps of 4 ticks, a time of 9 ends two and plays
        // the third at 1.
        while (done_ < count_ && lap_.playTo(stage, timeSince(start_, time))) {
            ++done_;
            start_ += lap_.length();
            lap_.rewind();
            // Endless laps that take no time would never hand the tick back; they get one lap a tick.
            if (count_ == endless && lap_.length() == 0) {
                return;
            }
        }
    }
    void finish(const Stage& stage) override { advance(stage, endless); }

private:
    Playback lap_;
    double count_;
    double done_ = 0;
    Ticks start_ = 0;
};

/// Drives the inner run itself: an easing that comes near 1 early must not finish it early.
class Eased final : public ActionRun {
public:
    Eased(const Action& action, Easing easing)
        : inner_(action.script().makeRun()), length_(action.script().length), easing_(std::move(easing)) {}

    void begin(const Stage& stage) override { inner_->begin(stage); }
    void advance(const Stage& stage, Ticks time) override {
        // The eased share may leave 0 to 1, and the inner run is then given a time before its
        // start or past its length: at length 20, a share of -0.1 gives -2.
        inner_->advance(stage, length_ * easing_(static_cast<float>(std::max(time, 0.0) / length_)));
    }
    // Goes round the easing, so the inner run ends on its own target even where the easing does
    // not end on exactly 1.
    void finish(const Stage& stage) override { inner_->finish(stage); }

private:
    std::unique_ptr<ActionRun> inner_;
    Ticks length_;
    Easing easing_;
};

} // namespace

Action sequence(std::vector<Action> actions) {
    Ticks length = 0;
    for (const Action& action : actions) {
        // One endless action makes the whole sum infinite.
        length += action.script().length;
    }
    return makeAction<Sequence>(length, std::move(actions));
}

Action together(std::vector<Action> actions) {
    Ticks length = 0;
    for (const Action& action : actions) {
        length = std::max(length, action.script().length);
    }
    return makeAction<Together>(length, std::move(actions));
}

Action repeat(Action action, int times) {
    // The test also keeps an endless action repeated 0 times from a length of infinity times 0,
    // which is not a number.
    const Ticks length = times > 0 ? action.script().length * times : 0;
    return makeAction<Laps>(length, std::move(action), static_cast<double>(times));
}

Action forever(Action action) {
    return makeAction<Laps>(endless, std::move(action), endless);
}

Action eased(Action action, Easing easing) {
    const Ticks length = action.script().length;
    // An endless action has no share of its length to ease, since any finite time divided by
    // infinity is 0, so it is returned as it is.
    return std::isinf(length) ? action : makeAction<Eased>(length, std::move(action), std::move(easing));
}

Action spin(float seconds, float angle) {
    return forever(rotateBy(seconds, angle));
}

Action loop(std::vector<Action> actions) {
    return forever(sequence(std::move(actions)));
}

} // namespace engine::act
