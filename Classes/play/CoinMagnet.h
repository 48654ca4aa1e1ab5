#pragma once

#include "objects/Coin.h"

namespace game {

class Level;

/// The coin magnet: for 15 seconds, rings close in on the hero and nearby coins fly to it.
class CoinMagnet {
public:
    explicit CoinMagnet(Level& level) : level_(level) {}

    /// Starting a running magnet changes nothing.
    void start();
    void tick();
    bool isRunning() const { return running_; }

private:
    void addPictures();
    void drawIn(Coin& coin);
    void stop();

    Level& level_;
    std::array<Sprite*, 4> rings_{};
    ParticleSystem* particles_ = nullptr;
    bool running_ = false;
};

} // namespace game
