#pragma once

namespace engine {

/// What a host tells the game about the life of the process.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the engine is ready. Runs the first scene.
    virtual void launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
