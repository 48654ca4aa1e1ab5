#pragma once

#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer of buttons. It starts at the centre of the window, with its items at its own origin. It claims a touch
/// that begins on an enabled item while both can be seen, and activates the item under the touch when it ends.
class Menu : public Layer {
public:
    static constexpr int defaultPriority = -128;

    explicit Menu(int priority = defaultPriority, Swallow swallow = Swallow::Yes);

    MenuItem& addItem(const ButtonLook& look, Callback action);
    /// Lines the items up about the menu's origin by their scaled sizes, first to the left or on top.
    void alignInRow(float gap);
    void alignInColumn(float gap);

    /// A disabled menu claims no touches; its items look as before.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    std::vector<MenuItem*> items() const;
    MenuItem* itemAt(Vec2 scenePoint) const;
    /// The item that the touch rests on, unless it has been removed since.
    MenuItem* selected() const;
    void select(MenuItem* item);
    /// `direction` is a unit vector along one axis.
    void align(Vec2 direction, float gap);

    const Node* selected_ = nullptr;
    bool tracking_ = false;
    bool enabled_ = true;
};

} // namespace engine
