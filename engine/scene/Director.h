#pragma once

#include "engine/render/FrameSource.h"
#include "engine/scene/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Assets;
class Canvas;
class Node;
class Texture;
class View;

/// Runs one scene at a time. A scene is any node, usually a layer, as the root of a tree. Its nodes are made from its
/// assets and laid out in its view.
class Director final : public FrameSource {
public:
    /// While one lives, removed nodes are kept and a new scene waits. Whatever calls into the game holds one.
    class Hold {
    public:
        explicit Hold(Director& director);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Director& director_;
    };

    /// At most one lives at a time; while it does, `director()` reaches it.
    Director(Assets& assets, const View& view);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Assets& assets() const { return assets_; }
    const View& view() const override { return view_; }

    /// The new scene takes over once the tick or touch in progress is done, or at once if there is none.
    /// Only then is the old one destroyed.
    void replaceScene(std::unique_ptr<Node> scene);
    /// The same, fading from the old scene to the new. The old one stands still, and no input is delivered meanwhile.
    void crossFadeTo(std::unique_ptr<Node> scene, float seconds);
    /// The running scene (during a cross-fade, the new one), or null.
    Node* scene() const { return scene_.get(); }
    /// A node drawn over every scene, whichever is running, for what the player must see on any screen, such as a
    /// notice. It ticks as scenes do and takes no touches. The one it replaces goes once the tick is done.
    void setOverlay(std::unique_ptr<Node> overlay);
    Node* overlay() const { return overlay_.get(); }
    bool isCrossFading() const { return fade_.from != nullptr; }

    /// The pictures that the running scene will show, now and later in play (what its panels and bursts add too), so
    /// that a renderer makes room for all of them before the scene's first frame rather than while it plays. A new
    /// scene starts with none; one that says nothing is served as its frames come.
    void foresee(std::vector<TextureUse> pictures);
    /// Large pictures that the running scene shows within seconds and keeps from then on (`Foresight::soon`), in the
    /// order in which they come into sight, drawn whole or at the halvings given.
    void foreseeSoon(const std::vector<const Texture*>& pictures);
    void foreseeSoonAsDrawn(std::vector<TextureUse> pictures);
    const Foresight& foreseen() const override { return foreseen_; }
    /// That what the running scene's frames leave out as hidden (a level under its title card) shows within
    /// `seconds`, so that frames filled on the processor are sized by what they will cost then, before the first of
    /// them is due, not by the card alone. It holds for the running scene only.
    void foreseeUncovering(float seconds);
    /// Whether that was foreseen and the time has not run out.
    bool uncoversSoon() const { return ticks_ <= uncoveringBy_; }
    /// Draws the running scene alone, as a frame would, for a scene that works out what it will show.
    void drawScene(Canvas& canvas) const;
    /// Changes whenever `foreseen` does, for a renderer that watches.
    int foresights() const override { return foresights_; }

    /// Advances by 1/60 s: actions, then updates, then timers.
    void tick();
    /// Ticks run so far. Stands still while paused or stopped.
    std::int64_t ticks() const { return ticks_; }
    void draw(Canvas& canvas) const override;

    /// The device's sideways tilt, -1 fully left to 1 fully right, which the layers that take it hear once a tick.
    /// It holds until it is set again.
    void setTilt(float x);
    float tilt() const { return tilt_; }

    /// Told of each node as it leaves the running scene, for whatever keeps nodes from one call to the next, as input
    /// keeps the layers that follow a finger. Null tells no one.
    void setLeaving(std::function<void(const Node&)> told) { leaving_ = std::move(told); }

    /// While paused, time stands still; the scene is drawn and touches are delivered.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// While stopped, as in the background, nothing ticks and hosts draw nothing.
    void stop() { stopped_ = true; }
    void start() { stopped_ = false; }
    bool isStopped() const { return stopped_; }

private:
    friend class Node;

    struct Change {
        std::unique_ptr<Node> scene;
        int fadeTicks = 0;
    };
    struct Fade {
        std::unique_ptr<Node> from;
        int ticks = 0;
        int elapsed = 0;
    };

    /// Destroys the node as soon as nothing holds the director.
    void discard(std::unique_ptr<Node> node);
    void settle();
    void changeScene(Change change);

    Assets& assets_;
    const View& view_;
    std::function<void(const Node&)> leaving_;
    Scheduler scheduler_;
    std::unique_ptr<Node> scene_;
    std::unique_ptr<Node> overlay_;
    std::optional<Change> next_;
    Fade fade_;
    std::vector<std::unique_ptr<Node>> discarded_;
    Foresight foreseen_;
    std::int64_t ticks_ = 0;
    std::int64_t uncoveringBy_ = -1; ///< The tick.
    int foresights_ = 0;
    int holds_ = 0;
    float tilt_ = 0;
    bool paused_ = false;
    bool stopped_ = false;
};

/// The director that is alive. An `Engine` makes it.
Director& director();

} // namespace engine
