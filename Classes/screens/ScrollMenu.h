#pragma once

#include "Game.h"
#include "engine/input/Menu.h"

namespace game {

/// A menu for buttons on a list that the player drags. It shares its touches with the list, and a touch that lifts
/// away from where it began was a drag and presses nothing.
class ScrollMenu : public Menu {
public:
    /// How far, in points on either axis, a finger may slip and still have tapped.
    static constexpr float tapTolerance = 5;

    ScrollMenu();

    void touchEnded(const Touch& touch) override;
};

} // namespace game
