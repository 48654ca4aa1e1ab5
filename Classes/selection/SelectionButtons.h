#pragma once

#include "Game.h"
#include "engine/input/Menu.h"

namespace game {

struct SelectionButtonsDef {
    const char* backPicture = "back_arrow.png";
    Vec2 shop = view().visibleArea().origin + Vec2{150, 30};
};

/// The two other ways out of a level selection: back to the star map, and into the store.
class SelectionButtons : public Menu {
public:
    explicit SelectionButtons(const SelectionButtonsDef& def);
};

} // namespace game
