#pragma once

#include "Game.h"

namespace game {

/// An older selection screen for The Void, with its forty levels along a path that zigzags upward.
/// No screen opens it; `LevelSelectionScreen` has taken its place.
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
