#include "selection/SelectionButtons.h"

#include "app/Navigation.h"
#include "screens/MenuAudio.h"
#include "store/QuorvaneStore.h"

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
        director().replaceScene(std::make_unique<QuorvaneStore>());
    };
    addItem({def.backPicture}, goBack).setPosition({160, 230});
    addItem({"level_shop.png"}, goShopping).setPosition(def.shop);
}

} // namespace game
