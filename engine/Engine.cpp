// Makes the engine's services in the order that each needs the one before, and hands them to the code above it while
// the one engine lives.

#include "engine/Engine.h"

#include "engine/scene/Node.h"

#include <cassert>
#include <stdexcept>

namespace engine {

struct Engine::Services {
    explicit Services(EngineDef def)
        : view(def.frame), assets(std::move(def.resources), view), settings(std::move(def.saveDirectory)),
          audio(std::move(def.audioDevice), assets),
          bridge(def.bridge ? std::move(def.bridge) : std::make_unique<CallBridge>()), director(assets, view),
          input(director) {}

    View view;
    Assets assets;
    Settings settings;
    Audio audio;
    std::unique_ptr<CallBridge> bridge;
    Director director;
    Input input;
};

namespace {

Engine::Services* current = nullptr;

Engine::Services& services() {
    assert(current && "no Engine is alive");
    return *current;
}

} // namespace

Engine::Engine(EngineDef def) {
    if (current) {
        throw std::logic_error("only one Engine may be alive at a time");
    }
    services_ = std::make_unique<Services>(std::move(def));
    current = services_.get();
}

Engine::~Engine() {
    // Scenes go first: their destructors may still use any service.
    services_->director.replaceScene(nullptr);
    services_->director.setOverlay(nullptr);
    services_.reset();
    current = nullptr;
}

View& view() {
    return services().view;
}
Input& input() {
    return services().input;
}
Assets& assets() {
    return services().assets;
}
Audio& audio() {
    return services().audio;
}
Settings& settings() {
    return services().settings;
}
CallBridge& bridge() {
    return *services().bridge;
}

} // namespace engine
