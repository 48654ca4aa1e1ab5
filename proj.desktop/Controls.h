#pragma once

#include "proj.desktop/window/Window.h"

#include <optional>
#include <vector>

namespace desktop {

/// Turns a computer's controls into a phone's: the mouse and fingers touch, and keys or a motion sensor tilt.
class Controls {
public:
    explicit Controls(const Window& window);

    void handle(const SDL_Event& event);
    /// Call once a tick.
    void updateTilt();
    /// Ends every touch without acting on it.
    void letGo();

private:
    enum class Phase { Press, Move, Release };

    void touch(Phase phase, SDL_FingerID pointer, engine::Vec2 windowPoint);
    float sensorTilt() const;

    const Window& window_;
    std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer_;
    /// The pointers that are down, each at the index that the engine knows it by.
    std::vector<std::optional<SDL_FingerID>> fingers_;
    float keyTilt_ = 0;
};

} // namespace desktop
