#pragma once

#include "engine/scene/Touch.h"

#include <vector>

namespace engine {

class Director;
class Layer;
class Node;

/// Takes what the player does from a host, tool or test, and delivers it at once to the running scene's layers.
/// Places are scene points (see `View::toScene`).
class Input {
public:
    explicit Input(Director& director);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void press(Vec2 at, int finger = 0);
    void move(Vec2 to, int finger = 0);
    void release(Vec2 at, int finger = 0);
    /// A press and its release.
    void tap(Vec2 at);
    /// Ends every touch without acting on it, as when the game leaves the screen.
    void cancelTouches();

    void wheel(float points);
    /// The director delivers it (`Director::setTilt`).
    void setTilt(float x);

private:
    /// A touch in progress. Who hears of it is settled when it begins, so it never reaches a later scene.
    struct Finger {
        Touch touch;
        std::vector<Layer*> claimants;
        std::vector<Layer*> listeners;
    };

    /// Those of the layers that take targeted touches, in the order in which they are asked.
    std::vector<Layer*> reachableLayers() const;
    static std::vector<Layer*> byPriority(std::vector<Layer*> layers);
    static void cancel(const Finger& finger);
    std::vector<Finger>::iterator find(int finger);
    /// The node has left the running scene.
    void forget(const Node& node);

    Director& director_;
    std::vector<Finger> fingers_;
};

} // namespace engine
