#pragma once

#include "Game.h"
#include "store/BalanceDisplay.h"

namespace game {

/// What the store front and its pages share: the backdrop, the music, and the gate, back button and balance that
/// stand still in front of whatever scrolls.
class StoreScreen : public Layer {
public:
    /// Claims the touches on the gate and the balance, so that nothing hidden behind them is bought.
    bool touchBegan(const Touch& touch) override;

protected:
    static constexpr int gateZ = 20;

    explicit StoreScreen(Callback goBack);

    const Node& gate() const { return gate_; }
    BalanceDisplay& balance() { return balance_; }

private:
    void addBackButton(Callback goBack);

    Node& gate_;
    BalanceDisplay& balance_;
};

} // namespace game
