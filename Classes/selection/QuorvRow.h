#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

/// One line of level cells. Its x = 0 is meant for the screen's left edge.
class QuorvRow : public Node {
public:
    static constexpr int columns = 3;

    /// Holds the space's levels `first` to `last`, from the left, their centres at the height `y` in the row.
    QuorvRow(Space space, int first, int last, float y);
};

} // namespace game
