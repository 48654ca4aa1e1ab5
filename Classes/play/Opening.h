#pragma once

#include "Game.h"

namespace game {

class Level;

/// From a level's first tick to the start of play: music, tutorial, the title cards and the pan down from the exit.
class Opening {
public:
    explicit Opening(Level& level) : level_(level) {}

    void begin();
    void tick();
    /// A tap during the intro. It cuts the pan short where the level allows that.
    void skip();

private:
    void startMusic() const;
    void startPan();
    void GameStarted();
    void StartGame();

    Level& level_;
    bool tutorialOpen_ = false;
};

} // namespace game
