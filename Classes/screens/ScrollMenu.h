#pragma once

#include "Game.h"
#include "engine/input/Menu.h"

namespace game {

/// A menu for buttons on a list that the player drags. It shares its touches with the list, and a touch that has
/// slipped away from where it began was a drag and presses nothing, even if it comes back before it lifts.
class ScrollMenu : public Menu {
public:
    /// How far, in points on either axis, a finger may slip and still have tapped.
    static constexpr float tapTolerance = 5;

    ScrollMenu();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    bool dragged_ = false; ///< The touch in hand has slipped beyond the tolerance.
};

} // namespace game
