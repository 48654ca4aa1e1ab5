#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

/// One level on a selection screen: its button and, once the level has been reached, its best score and stars.
/// A tap opens the level a second later. The button of a number that has no level is disabled.
class MyCell : public Sprite {
public:
    explicit MyCell(LevelId level);

    LevelId level() const { return level_; }
    /// From the lowest point of its button to the highest of its stars, as it is scaled.
    float drawnHeight() const;

private:
    void showProgress(Node& button) const;
    void SelectLevel();

    LevelId level_;
    const Node* button_;
};

} // namespace game
