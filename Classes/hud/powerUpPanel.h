#pragma once

#include "Game.h"
#include "app/PowerUp.h"
#include "engine/input/Menu.h"
#include "engine/scene/Label.h"

#include <map>

namespace game {

/// The bar that slides out at the lower left, with a button for each power-up that the player owns. A press spends
/// one, leaves its type in `Utils` for the level to apply, and closes the bar: one power-up for each opening.
class powerUpPanel : public Node {
public:
    powerUpPanel();

    MenuItem& mainButton() { return *mainButton_; }
    /// Null for a power-up that the player did not own when the level began.
    MenuItem* button(PowerUp powerUp);

private:
    enum class State { Closed, Open, Closing };
    struct Slot {
        MenuItem* button = nullptr;
        Label* count = nullptr;
    };

    void addMainButton();
    void setPowerMenuItems();
    void addSlot(PowerUp powerUp);

    void startMenuAnimation();
    void MovePanelBack();
    void showMainPowerButton();
    void spend(PowerUp powerUp);

    Sprite& bar_;
    Menu& powerMenu_;
    MenuItem* mainButton_ = nullptr;
    std::map<PowerUp, Slot> slots_;
    State state_ = State::Closed;
};

} // namespace game
