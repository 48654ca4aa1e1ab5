#include "store/StoreScreen.h"

#include "app/CommonAudio.h"
#include "app/Keys.h"
#include "app/Utils.h"
#include "engine/input/Menu.h"
#include "screens/MenuBackdrop.h"

#include <algorithm>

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

StoreScreen::StoreScreen(Callback goBack)
    : gate_(add<Sprite>("shop_gate.png")), balance_(add<BalanceDisplay>()), back_(addBackButton(std::move(goBack))) {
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

float StoreScreen::openFloor() const {
    return std::max(gate_.boundingBox().top(), backButtonBox().top());
}

Rect StoreScreen::backButtonBox() const {
    const Node& button = *back_.children().front();
    return button.toScene().bounds({{}, button.size()});
}

Node& StoreScreen::addBackButton(Callback goBack) {
    auto& menu = add<Menu>();
    menu.setPosition(backButtonPlace()).setZ(gateZ + 1);
    menu.addItem({"shop_backbtn.png"}, [goBack = std::move(goBack)] {
        playButtonSound();
        goBack();
    });
    return menu;
}

} // namespace game
