#pragma once

#include "store/StoreScreen.h"

namespace game {

struct StoreTile;

/// The store front: a scrolling column of tiles, each of which opens one page of the store.
class QuorvaneStore : public StoreScreen {
public:
    QuorvaneStore();

    void touchesMoved(std::span<const Touch>) override { dragged_ = true; }
    void touchesEnded(std::span<const Touch>) override { dragged_ = false; }

private:
    /// Its hit area stands where the tile is drawn.
    void addTile(Node& column, const StoreTile& tile, Vec2 origin);
    void choosePage(int type);

    bool dragged_ = false;
};

} // namespace game
