#pragma once

#include "Game.h"

namespace game {

/// Up to three stars, which drop one after another into the sockets of the level-cleared panel.
class StarRating : public Node {
public:
    static int starsFor(int bestScore);

    /// Starts after a second, and calls `done` when there is no further star to wait for.
    StarRating(Size panel, int bestScore, Callback done);

private:
    void drop(int index);
    void shine(int index, Vec2 place);

    int earned_;
    Callback done_;
};

} // namespace game
