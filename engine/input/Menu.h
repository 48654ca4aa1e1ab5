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

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
};

} // namespace engine
