// Shows the player's coins in the store's corner and counts down what a purchase spent, so that the price is seen
// leaving the balance.

#include "store/BalanceDisplay.h"

#include "app/Player.h"
#include "app/Utils.h"

#include <algorithm>

namespace game {
namespace {

/// The small set holds the plate at twice the points, so that at half the scale it stands as large.
float plateScale() {
    return Utils::isSmallScreen() ? 0.6f : 1.2f;
}
constexpr const char* shownKey = "tempcoins";
constexpr const char* countTimer = "count";
constexpr float secondsPerStep = 0.04f;

TextStyle digits() {
    return {.font = "Marker Felt", .size = Utils::isSmallScreen() ? 80.0f : 30.0f};
}

} // namespace

BalanceDisplay::BalanceDisplay() : Sprite("coins_bg.png"), label_(add<Label>(std::to_string(coinBalance()), digits())) {
    const Rect visible = view().visibleArea();
    setPosition({visible.right() - width() / 2 - 0.09f * visible.right(), visible.top() - height() / 2 - 50});
    setScale(plateScale());
    label_.setAnchor({0, 0.5f}).setPosition({0.03f * width() * scaleX(), height() / 2}).setColor({0, 0, 0});
}

void BalanceDisplay::countDown(int spent) {
    const int step = spent >= 1000 ? 100 : 10;
    settings().setInt(shownKey, coinBalance() + spent);
    cancel(countTimer);
    every(countTimer, {.interval = secondsPerStep}, [this, step] {
        playSound("score_count.ogg");
        show(std::max(settings().getInt(shownKey) - step, coinBalance()));
    });
}

void BalanceDisplay::show(int coins) {
    settings().setInt(shownKey, coins);
    label_.setText(std::to_string(coins));
    if (coins == coinBalance())
        cancel(countTimer);
}

} // namespace game
