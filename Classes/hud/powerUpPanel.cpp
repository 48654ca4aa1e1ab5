// The sliding bar of owned power-ups at a level's lower left: a press spends one and closes the bar, leaving the level
// to apply it.

#include "hud/powerUpPanel.h"

#include "app/LevelId.h"
#include "app/Player.h"
#include "app/Utils.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

struct MainButtonLook {
    const char* button;
    const char* ring;
    float y; ///< On the bar, which the Solar System's levels place lower.
};

// Indexed by the numeric value of spaceTheme(), so the rows must keep the order of Space.
constexpr std::array<MainButtonLook, 3> mainButtonLooks{{
    {"main_power_button.png", "main_power_button1.png", 100},
    {"power_icon_1red.png", "power_icon_2red.png", 100},
    {"power_icon_solar.png", "power_ring_solar.png", 200},
}};

constexpr Vec2 closedPlace{-230, 143};
// The bar slides 170 to the right, from x = -230 to -60, so its left end stays 60 left of this
// node's origin even when open.
constexpr Vec2 openPlace = closedPlace + Vec2{170, 0};
constexpr float slideSeconds = 1;
// Counted from the press, so it includes the slide: the bar rests open for about two seconds.
constexpr float openSeconds = 3;
constexpr float buttonScale = 0.8f;
constexpr int largestCount = 998;
constexpr const char* closeTimer = "close";

int owned(PowerUp powerUp) {
    return settings().getInt(counterKey(powerUp));
}

std::string countText(PowerUp powerUp) {
    return 'x' + std::to_string(owned(powerUp));
}

} // namespace

// The menu is a child of the bar, so bar_ must be declared before powerMenu_ in the class: members
// are initialised in order of declaration.
powerUpPanel::powerUpPanel() : bar_(add<Sprite>("left_power_bar.png")), powerMenu_(bar_.add<Menu>()) {
    bar_.setAnchor({0, 0}).setPosition(closedPlace);
    addMainButton();
    setPowerMenuItems();
}

// Null for a power-up that got no slot when the panel was built. One spent down to zero keeps its
// disabled button.
MenuItem* powerUpPanel::button(PowerUp powerUp) {
    const auto slot = slots_.find(powerUp);
    return slot == slots_.end() ? nullptr : slot->second.button;
}

void powerUpPanel::addMainButton() {
    const MainButtonLook& look = mainButtonLooks[static_cast<int>(spaceTheme())];
    Menu& menu = bar_.add<Menu>();
    menu.setPosition({300, look.y});
    mainButton_ = &menu.addItem({look.button}, [this] { startMenuAnimation(); });
    mainButton_->setScale(buttonScale).setFadesChildren(true);
    mainButton_->add<Sprite>(look.ring).setPosition(mainButton_->size().centre()).run(act::spin(20));
}

void powerUpPanel::setPowerMenuItems() {
    // Sorts a copy, once, at construction; later spending does not reorder the bar. Counts of 3, 0
    // and 1 give the slots 1, then 3, and the zero gets none. Equal counts keep the order of
    // allPowerUps.
    auto scarcestFirst = allPowerUps;
    std::ranges::stable_sort(scarcestFirst, {}, owned);
    for (const PowerUp powerUp : scarcestFirst)
        if (owned(powerUp) >= 1 && owned(powerUp) <= largestCount)
            addSlot(powerUp);

    powerMenu_.alignInColumn(45);
    // Hidden while closed, so that no touch can reach it, whatever the screen shows of the window.
    powerMenu_.setPosition({115, 650}).setVisible(false);
}

void powerUpPanel::addSlot(PowerUp powerUp) {
    // The picture is named after the enumerator's number, so renumbering PowerUp changes which
    // icon shows.
    const ButtonLook look{.normal = "power_icon_" + std::to_string(static_cast<int>(powerUp)) + ".png",
                          .disabledOpacity = powerUp == PowerUp::UnlimitedGravity ? 50.0f : 100.0f};
    MenuItem& item = powerMenu_.addItem(look, [this, powerUp] { spend(powerUp); });
    item.setScale(buttonScale);
    Label& count = item.add<Label>(countText(powerUp), TextStyle{displayFont, 50});
    count.setPosition({65, -30}).setColor({255, 255, 0});
    slots_[powerUp] = {&item, &count};
}

void powerUpPanel::startMenuAnimation() {
    if (state_ != State::Closed)
        return;
    log("Start Menu Animation Called");
    state_ = State::Open;
    powerMenu_.setVisible(true);
    bar_.stopActions();
    bar_.run(act::eased(act::moveTo(slideSeconds, openPlace), ease::exponentialIn()));
    mainButton_->setEnabled(false); // unseen, it must not take touches meant for the level
    mainButton_->run(act::fadeOut(0.5f));
    after(closeTimer, openSeconds, [this] { MovePanelBack(); });
}

void powerUpPanel::MovePanelBack() {
    log("show Panel Back called");
    state_ = State::Closing;
    // A spend can close the bar early. Left running, the timer would still fire: after a spend at
    // one second the bar is closed at two, and at three it would be sent back again.
    cancel(closeTimer);
    bar_.stopActions();
    bar_.run(act::moveTo(slideSeconds, closedPlace));
    // Waits as long as the slide takes, so the menu is hidden and the main button returns only
    // once the bar is in.
    after(slideSeconds, [this] { showMainPowerButton(); });
}

void powerUpPanel::showMainPowerButton() {
    log("Show Main Power Button Called");
    state_ = State::Closed;
    powerMenu_.setVisible(false);
    mainButton_->setEnabled(true);
    mainButton_->run(act::fadeIn(0.2f));
}

void powerUpPanel::spend(PowerUp powerUp) {
    // The first spend leaves the Open state, so one opening uses up at most one power-up.
    if (state_ != State::Open || owned(powerUp) < 1)
        return;
    // Stored before the label and button are updated, since both read the count back from the
    // settings.
    settings().setInt(counterKey(powerUp), owned(powerUp) - 1);
    const Slot& slot = slots_.at(powerUp);
    slot.count->setText(countText(powerUp));
    slot.button->setEnabled(owned(powerUp) > 0);
    Utils::setClickedItemType(powerUp);
    MovePanelBack();
}

} // namespace game
