// The store front, a scrolling column of tiles that each open a page of the store.

#include "store/QuorvaneStore.h"

#include "app/CommonAudio.h"
#include "app/Navigation.h"
#include "app/Utils.h"
#include "engine/input/ScrollView.h"
#include "screens/ScrollMenu.h"
#include "store/BuyItemsScene.h"
#include "store/StoreCatalogue.h"

namespace game {
namespace {

constexpr float screensTall = 3.5f;
constexpr float tileScale = 0.8f;
// Every tile's, centred where its island is drawn, which lies within it. Low enough that the lowest one ends above the
// back button with room between them on the tablet, where that button stands highest; and no two meet.
constexpr Size tileHitArea{380, 220};
constexpr float openingDelay = 0.1f;

} // namespace

QuorvaneStore::QuorvaneStore() : StoreScreen(openTitle) {
    audio().stopEffects();
    enableTouches();

    const Rect visible = view().visibleArea();
    const float w = visible.right();
    const float h = visible.top();
    const Vec2 middle{visible.centre().x, h / 2};
    // It opens on its bottom, and the gate, the back button and the balance stand in front of it as it scrolls.
    Node& column = add<ScrollView>(Size{w, h}, screensTall * h).content();

    const std::vector<StoreTile>& tiles = StoreCatalogue::get().tiles();
    for (const StoreTile& tile : tiles)
        addTile(column, tile, middle);

    auto& rock = column.add<Sprite>("shop_middle_right_rock.png");
    rock.setPosition({w - rock.width() / 2, h});
    column.add<Sprite>("shop_crystal_asteroid.png")
        .setPosition({visible.left() - 200, middle.y + tiles.back().at.y + 550})
        .run(act::spin(20));
}

void QuorvaneStore::addTile(Node& column, const StoreTile& tile, Vec2 origin) {
    column.add<Sprite>(tile.picture).setPosition(origin + tile.at).setScale(tileScale);

    auto& menu = column.add<ScrollMenu>();
    menu.setPosition(origin + tile.at + tile.hitOffset);
    MenuItem& hitArea = menu.addItem({"blank.png"}, [this, type = tile.page] { choosePage(type); });
    hitArea.setScale(tileHitArea.width / hitArea.width(), tileHitArea.height / hitArea.height()).setTag(tile.page);
}

void QuorvaneStore::choosePage(int type) {
    Utils::SetBuyStoreItemType(type);
    after("open", openingDelay, [this] {
        if (dragged_)
            return;
        playButtonSound();
        director().replaceScene(std::make_unique<BuyItemsScene>(Utils::GetBuyStoreItemType()));
    });
}

} // namespace game
