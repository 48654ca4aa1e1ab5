#pragma once

#include "Game.h"

namespace game {

/// A second selection screen for The Void, with its forty levels along a path that zigzags upward.
/// No screen opens it; the star map leads to `LevelSelectionScreen`.
class LevelSelection : public Layer {
public:
    LevelSelection();

protected:
    void update() override;

private:
    void addRow(Node& path, int row);
    void SelectLevel(int number);

    int tappedLevel_ = 0;
};

} // namespace game
