// The frame that every screen of the store stands in, so that the front and its pages share one backdrop and tune,
// and a gate, back button and balance that stay put while the goods scroll behind them.

#include "store/StoreScreen.h"

#include "app/CommonAudio.h"
#include "app/Keys.h"
#include "app/Utils.h"
#include "engine/input/Menu.h"
#include "screens/MenuBackdrop.h"

namespace game {
namespace {

constexpr float gateScale = 0.9f;
constexpr int beforeScrollMenus = -1;

Vec2 backButtonPlace() {
    if (Utils::isSmallScreen())
        return {195, 220};
    return settings().getBool(keys::tablet) ? Vec2{195, 305} : Vec2{165, 220};
}

} // namespace

StoreScreen::StoreScreen(Callback goBack) : gate_(add<Sprite>("shop_gate.png")), balance_(add<BalanceDisplay>()) {
    addBackButton(std::move(goBack));
    playMenuMusic();
    add<MenuBackdrop>(MenuBackdropDef{.skyScale = 2.5f});

    const Rect visible = view().visibleArea();
    gate_.setPosition({visible.centre().x, visible.bottom() + gate_.height() * gateScale / 2});
    gate_.setScale(gateScale).setZ(gateZ);
    balance_.setZ(gateZ);
    enableTargetedTouches(beforeScrollMenus, Swallow::Yes);
}

bool StoreScreen::touchBegan(const Touch& touch) {
    return gate_.covers(touch.location) || balance_.covers(touch.location);
}

void StoreScreen::addBackButton(Callback goBack) {
    constexpr int aboveAll = 99999;
    auto& menu = add<Menu>();
    menu.setPosition(backButtonPlace()).setZ(aboveAll);
    menu.addItem({"shop_backbtn.png"}, [goBack = std::move(goBack)] {
        playButtonSound();
        goBack();
    });
}

} // namespace game
