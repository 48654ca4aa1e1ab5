#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

/// One line of level cells, centred on the row's y. Its x = 0 is meant for the screen's left edge.
class QuorvRow : public Node {
public:
    static constexpr int columns = 3;

    /// Holds the space's levels `first` to `last`, from the left.
    QuorvRow(Space space, int first, int last);
};

} // namespace game
