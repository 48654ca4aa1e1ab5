#pragma once

#include "Game.h"
#include "engine/scene/Label.h"

#include <string>

namespace game {

/// Tells the player, over whatever screen is up, that progress could not be saved, in which folder, why, and what
/// would let the game save: a small plate at the top of the screen for a few seconds, once for each run of failures
/// that the store reports. A game started from a desktop's menu has no terminal in which to read the store's own line.
class SaveNotice : public Node {
public:
    SaveNotice();

protected:
    void update() override;

private:
    void show(const std::string& reason);

    Label& reason_;
    int failuresSeen_ = 0;
};

} // namespace game
