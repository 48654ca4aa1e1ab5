#pragma once

#include "engine/input/Touch.h"

namespace engine {

/// Takes what the player does from a host, tool or test, and delivers it at once to the running scene's layers.
/// Places are scene points (see `View::toScene`).
class Input {
public:
    void press(Vec2 at, int finger = 0);
    void move(Vec2 to, int finger = 0);
    void release(Vec2 at, int finger = 0);
    /// A press and its release.
    void tap(Vec2 at);
    /// Ends every touch without acting on it, as when the game leaves the screen.
    void cancelTouches();

    void wheel(float points);
    /// Holds until it is set again.
    void setTilt(float x);
};

} // namespace engine
