#include "screens/ScrollMenu.h"

namespace game {

ScrollMenu::ScrollMenu() : Menu(0, Swallow::No) {}

void ScrollMenu::touchEnded(const Touch& touch) {
    const Vec2 slip = touch.location - touch.start;
    if (std::abs(slip.x) > tapTolerance || std::abs(slip.y) > tapTolerance)
        touchCancelled(touch);
    else
        Menu::touchEnded(touch);
}

} // namespace game
