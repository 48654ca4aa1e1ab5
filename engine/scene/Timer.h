#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Task.h"

#include <string>
#include <string_view>

namespace engine {

/// Calls back after a count of whole ticks, once or repeatedly.
class Timer final : public Task {
public:
    Timer(Phase phase, std::string_view name, Repeat repeat, Node::Callback callback);

    const std::string& name() const { return name_; }
    void step() override;

private:
    std::string name_;
    Node::Callback callback_;
    int interval_;
    int ticksLeft_;
    int repeatsLeft_;
};

} // namespace engine
