#pragma once

#include "objects/Coin.h"

namespace game {

class Level;

/// The level's coins and the score that they add up to.
class Coins {
public:
    explicit Coins(Level& level) : level_(level) {}

    Coin& add(Coin::Kind kind, Vec2 at);
    /// Caught coins stay in the list, hidden.
    const std::vector<Coin*>& all() const { return coins_; }
    int score() const { return score_; }

    /// Takes the coins that the hero covers.
    void collect();

private:
    Level& level_;
    std::vector<Coin*> coins_;
    int score_ = 0;
};

} // namespace game
