// Keeps a drag of a scrolling list from pressing the button where the finger lifts, so that the player can scroll the
// levels and the store by their buttons.

#include "screens/ScrollMenu.h"

namespace game {
namespace {

bool slipped(const Touch& touch) {
    const Vec2 slip = touch.location - touch.start;
    return std::abs(slip.x) > ScrollMenu::tapTolerance || std::abs(slip.y) > ScrollMenu::tapTolerance;
}

} // namespace

ScrollMenu::ScrollMenu() : Menu(0, Swallow::No) {}

bool ScrollMenu::touchBegan(const Touch& touch) {
    dragged_ = false;
    return Menu::touchBegan(touch);
}

void ScrollMenu::touchMoved(const Touch& touch) {
    // The list has moved with the finger, so what lies under it at the end was not what was aimed at.
    dragged_ = dragged_ || slipped(touch);
    Menu::touchMoved(touch);
}

void ScrollMenu::touchEnded(const Touch& touch) {
    if (dragged_ || slipped(touch))
        touchCancelled(touch);
    else
        Menu::touchEnded(touch);
}

} // namespace game
