#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Task.h"

#include <functional>
#include <memory>

namespace engine {

class Node;

/// Time within an action, in ticks. The fractions carry over from one part to the next, so loops do not drift.
using Ticks = double;

/// What is this close to its end has reached it: as a float, 0.1 s is a hair more than six ticks.
inline constexpr Ticks tickTolerance = 0.01;

/// Seconds as ticks; a whole number of them, if it is that within the tolerance.
Ticks toTicks(float seconds);

/// What an action is played on.
struct Stage {
    Node& node;
    const Task& task; ///< Ends when a callback stops the action; nothing more may be played then.
};

/// The state of one playing of an action. It is begun, advanced any number of times and finished, and may then be
/// begun again.
class ActionRun {
public:
    virtual ~ActionRun() = default;

    virtual void begin(const Stage& stage) = 0;
    /// `time` counts from the beginning. An easing may take it back, or beyond either end.
    virtual void advance(const Stage& stage, Ticks time) = 0;
    /// Plays all that is left, and leaves the node exactly on the target.
    virtual void finish(const Stage& stage) = 0;
};

/// What copies of an action share: its length, and how to make a run of it.
class Action::Script {
public:
    Ticks length = 0;
    std::function<std::unique_ptr<ActionRun>()> makeRun;
};

/// An action whose runs are made as `Run(arguments...)`.
template <class Run, class... Args>
Action makeAction(Ticks length, Args... arguments) {
    return Action(std::make_shared<const Action::Script>(Action::Script{
        length, [... arguments = std::move(arguments)] { return std::make_unique<Run>(arguments...); }}));
}

/// A run together with its length: it begins and finishes the run when the time has come.
class Playback {
public:
    explicit Playback(const Action& action);

    Ticks length() const { return length_; }
    /// Returns whether the run is over. Once it is, it stays so until `rewind`.
    bool playTo(const Stage& stage, Ticks time);
    void rewind() { state_ = State::Waiting; }

private:
    enum class State { Waiting, Playing, Over };

    std::unique_ptr<ActionRun> run_;
    Ticks length_;
    State state_ = State::Waiting;
};

} // namespace engine
