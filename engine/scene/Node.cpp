// The tree that every scene is built of: adding and removing children safely mid-tick, their order of drawing, where
// they stand on the screen, and the actions and timers that live and die with each node.

#include "engine/scene/Node.h"

#include "engine/render/Canvas.h"
#include "engine/scene/ActionTask.h"
#include "engine/scene/Director.h"
#include "engine/scene/Timer.h"

#include <algorithm>
#include <utility>

namespace engine {

Node::Node() = default;

Node::~Node() {
    // Last made, first destroyed, like members: a child may rely on the siblings that were there before it.
    while (!children_.empty()) {
        // The child is taken out of the list before it is destroyed at the end of the loop's body,
        // so its destructor never runs while the list is being changed.
        const std::unique_ptr<Node> last = std::move(children_.back());
        children_.pop_back();
    }
}

// The tree

void Node::attach(std::unique_ptr<Node> child) {
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    // Clearing is needed although drawOrder compares sizes: one child removed and another added
    // would leave the count equal and a dangling pointer in the old order.
    drawOrder_.clear();
    if (running_) {
        const Director::Hold hold(director());
        added.enter();
    }
}

void Node::remove() {
    if (!parent_) {
        return;
    }
    // Keeps this node alive to the end of the function, even after discard has taken it over
    // below.
    const Director::Hold hold(director());
    // Runs while the node is still linked, so onExit can reach its parent. If onExit calls remove
    // again, that inner call finds running_ false, skips exit and unlinks the node.
    exit();
    // onExit may have removed the node already.
    if (Node* parent = std::exchange(parent_, nullptr)) {
        const auto self = std::ranges::find(parent->children_, this, &std::unique_ptr<Node>::get);
        director().discard(std::move(*self));
        parent->children_.erase(self);
        parent->drawOrder_.clear();
    }
}

void Node::enter() {
    running_ = true;
    for (const auto& task : tasks_) {
        director().scheduler_.add(task);
    }
    // Children enter before the node's own onEnter, which thus finds them running. A child added
    // during the walk is entered by attach and is missing from this copy, so it enters once.
    for (Node* child : listChildren()) {
        // A sibling's onEnter may have removed this child or the whole node. The hold taken in
        // attach keeps a removed child readable, with a null parent_.
        if (running_ && child->parent_ == this) {
            child->enter();
        }
    }
    if (running_) {
        onEnter();
    }
}

void Node::exit() {
    if (!std::exchange(running_, false)) {
        return;
    }
    onExit();
    // Ending tasks after onExit also ends whatever onExit itself scheduled.
    for (const auto& task : tasks_) {
        task->end();
    }
    if (director().leaving_)
        director().leaving_(*this);
    for (Node* child : listChildren()) {
        child->exit();
    }
}

std::vector<Node*> Node::listChildren() const {
    std::vector<Node*> list(children_.size());
    std::ranges::transform(children_, list.begin(), &std::unique_ptr<Node>::get);
    return list;
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

// Geometry

Affine Node::toParent() const {
    Affine result{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        const float sine = std::sin(radians(rotation_));
        const float cosine = std::cos(radians(rotation_));
        result = {.a = cosine * scale_.x, .b = -sine * scale_.x, .c = sine * scale_.y, .d = cosine * scale_.y};
    }
    if (skew_ != Vec2{}) {
        // Multiplied on the right, the skew acts on the node's points before scale and rotation
        // do.
        result = result * Affine{.b = std::tan(radians(skew_.y)), .c = std::tan(radians(skew_.x))};
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The translation is still zero here, so result(pivot) is where scaling and turning alone take
    // the pivot. With width 100, anchor 0.5, scale 2 and x 0, the pivot goes from 50 to 100.
    // Placed by its corner, the node starts at 50 - 100 = -50 and its centre stays at 50;
    // otherwise it starts at -100 and its centre is at 0.
    const Vec2 origin = standpoint() + (placedByCorner_ ? pivot - result(pivot) : -result(pivot));
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Affine Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().bounds({{}, size_});
}

bool Node::covers(Vec2 scenePoint) const {
    return Rect{{}, size_}.contains(fromScene(scenePoint));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isClippedAt(Vec2 scenePoint) const {
    return (clipsChildren_ && !covers(scenePoint)) || (parent_ && parent_->isClippedAt(scenePoint));
}

// Drawing

Node& Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_) {
        parent_->drawOrder_.clear();
    }
    return *this;
}

const std::vector<Node*>& Node::drawOrder() const {
    // Both an emptied order and a changed count lead here. The stable sort keeps equal z in order
    // of adding.
    if (drawOrder_.size() != children_.size()) {
        drawOrder_ = listChildren();
        std::ranges::stable_sort(drawOrder_, {}, &Node::z);
    }
    return drawOrder_;
}

void Node::drawTree(Canvas& canvas, const Affine& parentToScene, float fade) const {
    if (!visible_) {
        return;
    }
    const Affine transform = parentToScene * toParent();
    const float opacity = std::clamp(opacity_, 0.0f, 255.0f) * fade;
    // Opacity 51 under a fade of 0.5 draws the node at 25.5 and hands its children 0.1 if it fades
    // them, or the unchanged 0.5 if not.
    const float childFade = fadesChildren_ ? opacity / 255 : fade;
    // The result is kept because returnToBuffer must be called only if the buffer was really left.
    // Buffer, clip and this are undone below in reverse order.
    const bool leftBuffer = leavesBuffer_ && canvas.leaveBuffer();
    // A node that does not show yet (a label that fades in) keeps nothing sharp.
    if (keptSharp_ && opacity > 0) {
        canvas.keepSharpFromHere();
    }
    if (clipsChildren_) {
        canvas.pushClip(transform.bounds({{}, size_}));
    }
    if (buffersChildren_) {
        canvas.beginBuffer(this);
    }
    const std::vector<Node*>& order = drawOrder();
    auto child = order.begin();
    for (; child != order.end() && (*child)->z_ < 0; ++child) {
        (*child)->drawTree(canvas, transform, childFade);
    }
    draw(canvas, transform, opacity);
    for (; child != order.end(); ++child) {
        (*child)->drawTree(canvas, transform, childFade);
    }
    if (buffersChildren_) {
        canvas.endBuffer();
    }
    if (clipsChildren_) {
        canvas.popClip();
    }
    if (leftBuffer) {
        canvas.returnToBuffer(this);
    }
}

// Actions and timers

void Node::addTask(std::shared_ptr<Task> task) {
    // Ended tasks stay in the list until the next one is added, so every search of tasks_ has to
    // check hasEnded.
    std::erase_if(tasks_, [](const auto& old) { return old->hasEnded(); });
    if (running_) {
        // A node that is not running just stores the task; enter hands it to the scheduler later.
        director().scheduler_.add(task);
    }
    tasks_.push_back(std::move(task));
}

Node& Node::run(const Action& action) {
    addTask(std::make_shared<ActionTask>(*this, action));
    return *this;
}

void Node::stopActions() {
    for (const auto& task : tasks_) {
        if (task->phase() == Task::Phase::Actions) {
            task->end();
        }
    }
}

bool Node::hasActions() const {
    return std::ranges::any_of(
        tasks_, [](const auto& task) { return task->phase() == Task::Phase::Actions && !task->hasEnded(); });
}

void Node::after(float seconds, Callback callback) {
    after({}, seconds, std::move(callback));
}

void Node::after(std::string_view name, float seconds, Callback callback) {
    every(name, {.delay = seconds, .repeats = 0}, std::move(callback));
}

void Node::every(std::string_view name, Repeat repeat, Callback callback) {
    // An empty name never counts as pending, so any number of unnamed timers can run side by side.
    if (!isPending(name)) {
        addTask(std::make_shared<Timer>(Task::Phase::Timers, name, repeat, std::move(callback)));
    }
}

void Node::cancel(std::string_view name) {
    if (Task* timer = pendingTimer(name)) {
        timer->end();
    }
}

bool Node::isPending(std::string_view name) const {
    return pendingTimer(name) != nullptr;
}

bool Node::startCooldown(std::string_view name, float seconds) {
    if (isPending(name)) {
        return false;
    }
    // The callback does nothing: the pending timer itself is the lock, and it opens when the timer
    // ends.
    after(name, seconds, [] {});
    return true;
}

Task* Node::pendingTimer(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(tasks_, [name](const auto& task) {
        // The phase is checked before the cast, which needs every task in the Timers phase to be a
        // Timer, as those made by every are.
        return task->phase() == Task::Phase::Timers && !task->hasEnded() &&
               static_cast<const Timer&>(*task).name() == name;
    });
    return found == tasks_.end() ? nullptr : found->get();
}

void Node::everyTick(Task::Phase phase, Callback callback) {
    // The default Repeat has interval 0, which means one tick, and runs forever. Without a name,
    // cancel cannot find it.
    addTask(std::make_shared<Timer>(phase, "", Repeat{}, std::move(callback)));
}

void Node::scheduleUpdate() {
    if (!std::exchange(updates_, true)) {
        everyTick(Task::Phase::Updates, [this] { update(); });
    }
}

} // namespace engine
