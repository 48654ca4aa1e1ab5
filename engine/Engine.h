#pragma once

#include "engine/CallBridge.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Assets.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

#include <filesystem>
#include <memory>

namespace engine {

struct EngineDef {
    Size frame{960, 1440};                    ///< The device's screen, in pixels.
    std::filesystem::path resources;          ///< The folder of built assets.
    std::filesystem::path saveDirectory;      ///< Empty: settings live in memory only.
    std::unique_ptr<AudioDevice> audioDevice; ///< Null: silence.
    std::unique_ptr<CallBridge> bridge;       ///< Null: calls go nowhere.
};

/// Owns the platform's services. A host, tool or test makes one; while it lives, the functions below reach them.
/// There is at most one at a time, and it needs neither a window nor a sound device. Its director is reached by
/// `director()`, which the scene declares.
class Engine {
public:
    explicit Engine(EngineDef def);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

View& view();
Input& input();
Assets& assets();
Audio& audio();
Settings& settings();
CallBridge& bridge();

} // namespace engine
