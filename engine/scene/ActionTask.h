#pragma once

#include "engine/scene/Script.h"

namespace engine {

/// Plays one action on one node, a tick at a step.
class ActionTask final : public Task {
public:
    ActionTask(Node& node, const Action& action) : Task(Phase::Actions), node_(node), playback_(action) {}

    void step() override {
        if (playback_.playTo({node_, *this}, ++elapsed_)) {
            end();
        }
    }

private:
    Node& node_;
    Playback playback_;
    Ticks elapsed_ = 0;
};

} // namespace engine
