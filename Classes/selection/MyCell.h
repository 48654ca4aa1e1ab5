#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

/// One level on a selection screen: its button and, once the level has been reached, its best score and stars.
/// A tap opens the level a second later. A number that has no level leads to a loading screen that says so.
class MyCell : public Sprite {
public:
    explicit MyCell(LevelId level);

    LevelId level() const { return level_; }

private:
    void showProgress(Node& button) const;
    void SelectLevel();

    LevelId level_;
};

} // namespace game
