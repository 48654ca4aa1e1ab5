#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Canvas;
class Node;

/// Runs one scene at a time. A scene is any node, usually a layer, as the root of a tree.
class Director {
public:
    Director();
    ~Director();

    /// The new scene takes over once the tick or touch in progress is done, or at once if there is none.
    /// Only then is the old one destroyed.
    void replaceScene(std::unique_ptr<Node> scene);
    /// The same, fading from the old scene to the new. No input is delivered meanwhile.
    void crossFadeTo(std::unique_ptr<Node> scene, float seconds);
    /// The running scene (during a cross-fade, the new one), or null.
    Node* scene() const;

    /// Advances by 1/60 s: actions, then updates, then timers.
    void tick();
    /// Ticks run so far. Stands still while paused or stopped.
    std::int64_t ticks() const;
    void draw(Canvas& canvas) const;

    /// While paused, time stands still; the scene is drawn and touches are delivered.
    void pause();
    void resume();
    bool isPaused() const;

    /// While stopped, as in the background, nothing ticks and hosts draw nothing.
    void stop();
    void start();
    bool isStopped() const;
};

} // namespace engine
