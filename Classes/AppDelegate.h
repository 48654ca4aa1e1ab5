#pragma once

#include "engine/Application.h"

namespace game {

/// The game's entry: first-launch settings, fitting the screen, and the first scene.
class AppDelegate : public engine::Application {
public:
    void launch() override;
    void enterBackground() override;
    void enterForeground() override;

    /// Everything that `launch` does short of running a scene, for hosts and tools that open one of their own.
    /// Returns whether this is the first launch.
    bool prepare();
};

} // namespace game
