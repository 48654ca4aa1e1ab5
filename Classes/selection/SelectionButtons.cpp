// The selection screens' two ways out, back to the star map and into the store, each with the button's click.

#include "selection/SelectionButtons.h"

#include "app/CommonAudio.h"
#include "app/Navigation.h"

namespace game {

SelectionButtons::SelectionButtons(const SelectionButtonsDef& def) {
    constexpr int aboveScenery = 99999;
    setPosition({0, 0}).setZ(aboveScenery);

    const auto goBack = [] {
        playButtonSound();
        openStarMap();
    };
    const auto goShopping = [] {
        playButtonSound();
        openStore();
    };
    addItem({def.backPicture}, goBack).setPosition({160, 230});
    addItem({"level_shop.png"}, goShopping).setPosition(def.shop);
}

} // namespace game
