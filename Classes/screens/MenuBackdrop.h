#pragma once

#include "Game.h"

namespace game {

/// The sky's scale where a screen asks for no other: larger on the tall phone.
float menuSkyScale();

struct MenuBackdropDef {
    /// The backdrop centres on, and scatters its asteroids over, the area from the origin to this corner.
    Vec2 corner = view().visibleArea().topRight();
    float centreX = view().visibleArea().centre().x;
    float skyScale = menuSkyScale();
    bool starFields = true; ///< The three layers of stars between the nebula and the asteroids.
};

/// The slowly turning space behind the menus, with six small asteroids at new places every time.
/// It puts itself behind the screen that it is added to.
class MenuBackdrop : public Node {
public:
    explicit MenuBackdrop(const MenuBackdropDef& def = {});
};

} // namespace game
