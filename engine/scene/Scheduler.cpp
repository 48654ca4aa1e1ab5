// Keeps the running scene's tasks in one list in the order in which they must step, so that a tick runs them without
// walking the tree and a task added mid-tick waits for the next.

#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::add(std::shared_ptr<Task> task) {
    arrivals_.push_back(std::move(task));
}

void Scheduler::tick() {
    admitArrivals();
    bool anyEnded = false;
    for (const auto& task : tasks_) {
        if (!task->hasEnded()) {
            task->step();
        }
        anyEnded |= task->hasEnded();
    }
    if (anyEnded) {
        sweep();
    }
}

void Scheduler::sweep() {
    const auto hasEnded = [](const auto& task) { return task->hasEnded(); };
    std::erase_if(tasks_, hasEnded);
    std::erase_if(arrivals_, hasEnded);
}

void Scheduler::admitArrivals() {
    const auto inOrder = [](const auto& a, const auto& b) { return a->stepsBefore(*b); };
    for (auto& task : arrivals_) {
        const auto place = std::upper_bound(tasks_.begin(), tasks_.end(), task, inOrder);
        tasks_.insert(place, std::move(task));
    }
    arrivals_.clear();
}

} // namespace engine
