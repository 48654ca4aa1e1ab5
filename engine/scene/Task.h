#pragma once

#include <cstdint>

namespace engine {

/// Something that a node does once a tick: an action, a timer, its update. The node and the scheduler share it,
/// so a task that is ended from within its own step lives until that step is over.
class Task {
public:
    /// The parts of a tick, in order.
    enum class Phase { Sensors, Actions, Updates, Timers };

    explicit Task(Phase phase) : phase_(phase) {}
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual void step() = 0;

    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    Phase phase() const { return phase_; }
    /// By phase, then in order of creation.
    bool stepsBefore(const Task& other) const {
        return phase_ != other.phase_ ? phase_ < other.phase_ : serial_ < other.serial_;
    }

private:
    static inline std::uint64_t made = 0;

    std::uint64_t serial_ = made++;
    Phase phase_;
    bool ended_ = false;
};

} // namespace engine
