#pragma once

#include "store/StoreScreen.h"

#include <vector>

namespace game {

struct Offer;
struct StorePage;

/// One page of the store: a scrolling list of offers. A row is a picture that holds all that the player reads,
/// with an invisible button over the one that is drawn in it.
class BuyItemsScene : public StoreScreen {
public:
    /// A type that the catalogue does not know makes a page without rows.
    explicit BuyItemsScene(int type);

    /// Also claims the touches on the header, under which the rows slide away.
    bool touchBegan(const Touch& touch) override;

private:
    struct Row {
        const Offer* offer;
        Sprite* picture;
    };

    void addRows(const StorePage& page);
    void addAdoptionSign();
    void take(const Offer& offer);
    void refreshRows();

    Node& header_;
    std::vector<Row> rows_;
};

} // namespace game
