#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Task.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;

/// When a repeating timer fires.
struct Repeat {
    static constexpr int forever = -1;

    float interval = 0;     ///< Seconds between runs; at least one tick.
    float delay = interval; ///< Seconds before the first run.
    int repeats = forever;  ///< Runs after the first: n repeats are n + 1 runs.
};

/// A place in the scene tree. It owns its children, actions and timers; the last two wait until the node is part
/// of the running scene, and end with it. A child's coordinates start at its parent's bottom-left corner.
class Node {
public:
    using Callback = std::function<void()>;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Makes a child in place. The reference is good until the child is removed.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& result = *child;
        attach(std::move(child));
        return result;
    }
    /// Leaves the tree and stops at once, but is destroyed only when the tick or touch in progress is done,
    /// so a node may remove itself from its own callback.
    void remove();
    Node* parent() const { return parent_; }
    /// In order of adding. Adding or removing a child invalidates iterators.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// The children from back to front.
    const std::vector<Node*>& drawOrder() const;
    Node* childWithTag(int tag) const;
    bool isRunning() const { return running_; }

    // Setters return the node, so that they chain: `add<Sprite>("moon.png").setPosition(p).setScale(2)`.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    Node& setPosition(Vec2 position) { return position_ = position, *this; }
    Node& setX(float x) { return setPosition({x, y()}); }
    Node& setY(float y) { return setPosition({x(), y}); }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    Node& setScale(float x, float y) { return scale_ = {x, y}, *this; }
    Node& setScale(float scale) { return setScale(scale, scale); }
    Node& setScaleX(float x) { return setScale(x, scaleY()); }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    Node& setRotation(float angle) { return rotation_ = angle, *this; }
    Vec2 skew() const { return skew_; }
    Node& setSkew(Vec2 angles) { return skew_ = angles, *this; }

    /// The point, as a share of the size, that stands at the position and about which the node scales and turns.
    Vec2 anchor() const { return anchor_; }
    Node& setAnchor(Vec2 anchor) { return anchor_ = anchor, *this; }
    /// Unscaled, in points.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    Node& setSize(Size size) { return size_ = size, *this; }

    /// Children with a negative z are drawn behind their parent. Equal z draws in order of adding.
    int z() const { return z_; }
    Node& setZ(int z);
    bool isVisible() const { return visible_; }
    Node& setVisible(bool visible) { return visible_ = visible, *this; }
    /// 0 to 255. It is the node's own unless `setFadesChildren` passes it on to all that the node holds.
    float opacity() const { return opacity_; }
    Node& setOpacity(float opacity) { return opacity_ = opacity, *this; }
    Node& setFadesChildren(bool fades) { return fadesChildren_ = fades, *this; }
    /// Draws the node and all it holds into a picture of the visible area that is kept from frame to frame, and drawn
    /// again only when some of it moves or changes colour by a visible amount. That picture is laid opaque: it hides
    /// all that lies under it, so the first thing in it should cover the screen. What changes every frame, such as
    /// particles or a big picture that turns fast, belongs outside it, or the frame draws it twice.
    Node& setBuffersChildren(bool buffers) { return buffersChildren_ = buffers, *this; }
    /// Within a buffer, it moves by a pixel every frame or two, as a turning spiral does: where filling is dear it is
    /// drawn directly, between buffers of what lies under and over it (`Canvas::leaveBuffer`).
    Node& setLeavesBufferWhereDear(bool leaves) { return leavesBuffer_ = leaves, *this; }
    /// It, its children and all that is drawn after it keep the window's own pixels where frames are drawn at fewer
    /// (`Canvas::keepSharpFromHere`): what a player reads and steers by.
    Node& setKeptSharp(bool sharp) { return keptSharp_ = sharp, *this; }
    Color color() const { return color_; }
    Node& setColor(Color color) { return color_ = color, *this; }
    int tag() const { return tag_; }
    Node& setTag(int tag) { return tag_ = tag, *this; }

    Affine toParent() const;
    Affine toScene() const;
    Vec2 fromScene(Vec2 scenePoint) const { return toScene().inverse()(scenePoint); }
    /// The upright box round the scaled and turned node, in its parent's coordinates.
    Rect boundingBox() const;
    /// Whether a scene point lies on the node, by its whole transform. Transparent parts count.
    bool covers(Vec2 scenePoint) const;
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    /// Whether the node or one of its ancestors cuts off what it holds at this point.
    bool isClippedAt(Vec2 scenePoint) const;

    /// The action takes its first step in the next tick.
    Node& run(const Action& action);
    void stopActions();
    bool hasActions() const;

    /// Calls back once. A delay of 0 means the next tick.
    void after(float seconds, Callback callback);
    /// A named timer is pending at most once: scheduling it again leaves the first as it is.
    void after(std::string_view name, float seconds, Callback callback);
    void every(std::string_view name, Repeat repeat, Callback callback);
    void cancel(std::string_view name);
    bool isPending(std::string_view name) const;
    /// For what may happen only so often: makes the name pending for that long. Returns false, and changes nothing,
    /// while it still is.
    bool startCooldown(std::string_view name, float seconds);

protected:
    /// Asks for `update` once a tick.
    void scheduleUpdate();
    virtual void update() {}

    /// The node has joined, or is about to leave, the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Draws the node's own picture; `opacity` includes what its ancestors pass on. Drawing changes nothing in play.
    virtual void draw(Canvas& /*canvas*/, const Affine& /*toScene*/, float /*opacity*/) const {}

    /// Makes the position that of the bottom-left corner; the anchor is then only the centre of scaling and turning.
    void placeByCorner() { placedByCorner_ = true; }
    /// Cuts what the node holds to its own rectangle.
    void clipChildren() { clipsChildren_ = true; }
    /// Calls back in that phase of every tick.
    void everyTick(Task::Phase phase, Callback callback);

private:
    friend class Director;
    friend class ParallaxNode;

    /// Where the transform puts the node: its position, unless it is moved by parallax.
    virtual Vec2 standpoint() const { return position_; }

    void attach(std::unique_ptr<Node> child);
    void enter();
    void exit();
    /// A copy, for walks whose callbacks may add and remove children.
    std::vector<Node*> listChildren() const;
    /// `fade` is the share of opacity, 0 to 1, that the ancestors pass on.
    void drawTree(Canvas& canvas, const Affine& parentToScene, float fade) const;

    void addTask(std::shared_ptr<Task> task);
    Task* pendingTimer(std::string_view name) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> drawOrder_; ///< Empty when it has to be sorted anew.
    std::vector<std::shared_ptr<Task>> tasks_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    float opacity_ = 255;
    Color color_;
    int z_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    bool fadesChildren_ = false;
    bool buffersChildren_ = false;
    bool leavesBuffer_ = false;
    bool keptSharp_ = false;
    bool placedByCorner_ = false;
    bool clipsChildren_ = false;
    bool updates_ = false;
    bool running_ = false;
};

} // namespace engine
