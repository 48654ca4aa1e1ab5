#pragma once

#include "engine/scene/Task.h"

#include <memory>
#include <vector>

namespace engine {

/// The tasks of the running scene in one flat list, so that a tick never walks the tree.
/// A task that is added during a tick takes its first step in the next.
class Scheduler {
public:
    void add(std::shared_ptr<Task> task);
    void tick();
    /// Lets go of the tasks that have ended. Not to be called from a task.
    void sweep();

private:
    void admitArrivals();

    std::vector<std::shared_ptr<Task>> tasks_; ///< In the order of their steps.
    std::vector<std::shared_ptr<Task>> arrivals_;
};

} // namespace engine
