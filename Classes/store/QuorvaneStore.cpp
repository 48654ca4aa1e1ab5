#include "store/QuorvaneStore.h"

#include "app/CommonAudio.h"
#include "app/Navigation.h"
#include "app/Utils.h"
#include "engine/input/ScrollView.h"
#include "screens/ScrollMenu.h"
#include "store/BuyItemsScene.h"
#include "store/StoreCatalogue.h"

#include <algorithm>

namespace game {
namespace {

constexpr float tileScale = 0.8f;
constexpr Size tileHitArea{380, 400};
constexpr float openingDelay = 0.1f;
constexpr float tileMargin = 8; ///< Room for a tile's glow, between it and the edges of the column or the covers.

/// What the player sees of the column when it rests at one of its ends.
struct Resting {
    float bottom;             ///< Of the view.
    float top;                ///< Of the view.
    std::vector<Rect> covers; ///< What stands in front of the column.
    std::vector<Rect> tiles;  ///< Where they stand.

    /// Whether every tile, raised by `rise`, either shows whole and clear of the covers or does not show at all.
    bool isClean(float rise) const {
        return std::ranges::all_of(tiles, [&](Rect tile) {
            tile.origin.y += rise;
            if (tile.top() <= bottom || tile.bottom() >= top)
                return true;
            const Rect room{tile.origin - Vec2{tileMargin, tileMargin},
                            {tile.size.width + 2 * tileMargin, tile.size.height + 2 * tileMargin}};
            return room.bottom() >= bottom && room.top() <= top &&
                   std::ranges::none_of(covers, [&](const Rect& cover) { return cover.intersects(room); });
        });
    }
};

/// How far to raise the tiles, from where they stand, so that the column opens on whole tiles: as little as will do,
/// with the lowest in view, since what lies below the view at first cannot be scrolled to.
float openingRise(const Resting& view) {
    const Rect& lowest = std::ranges::min(view.tiles, {}, &Rect::bottom);
    const float least = view.bottom + tileMargin - lowest.bottom();
    const float most = view.top - tileMargin - lowest.top();
    for (float step = 0; step < view.top - view.bottom; ++step)
        for (const float rise : {step, -step})
            if (rise >= least && rise <= most && view.isClean(rise))
                return rise;
    return std::max(least, 0.0f);
}

/// How far the column has to scroll for its end to rest on whole tiles, with the highest in view.
float scrollRange(const Resting& view) {
    const float highest = std::ranges::max(view.tiles, {}, &Rect::top).top();
    const float least = std::max(0.0f, highest + tileMargin - view.top);
    float range = least;
    while (!view.isClean(-range) && range < least + (view.top - view.bottom))
        ++range;
    return view.isClean(-range) ? range : least;
}

} // namespace

QuorvaneStore::QuorvaneStore() : StoreScreen(openTitle) {
    audio().stopEffects();
    enableTouches();

    const Rect visible = view().visibleArea();
    const float w = visible.right();
    const float h = visible.top();
    const Vec2 middle{visible.centre().x, h / 2};

    // The column slides in behind the gate, which cuts it off, so that nothing hidden there takes a tap.
    const float floor = gate().boundingBox().top();
    auto& scrollView = add<ScrollView>(Size{w, h - floor}, h - floor);
    scrollView.setY(floor);
    // The column is laid out as the screen sees it before any scrolling.
    Node& column = scrollView.content().add<Node>();
    column.setY(-floor);

    Resting resting{.bottom = floor, .top = h, .covers = {backButtonBox(), balance().boundingBox()}};
    const std::vector<StoreTile>& tiles = StoreCatalogue::get().tiles();
    for (const StoreTile& tile : tiles)
        resting.tiles.push_back(addTile(column, tile, middle));

    auto& rock = column.add<Sprite>("shop_middle_right_rock.png");
    rock.setPosition({w - rock.width() / 2, h});
    column.add<Sprite>("shop_crystal_asteroid.png")
        .setPosition({visible.left() - 200, middle.y + tiles.back().at.y + 550})
        .run(act::spin(20));

    // It opens, and ends, on whole tiles clear of the buttons and the balance.
    const float rise = openingRise(resting);
    column.setY(column.y() + rise);
    for (Rect& tile : resting.tiles)
        tile.origin.y += rise;
    scrollView.content().setSize({w, h - floor + scrollRange(resting)});
}

Rect QuorvaneStore::addTile(Node& column, const StoreTile& tile, Vec2 origin) {
    column.add<Sprite>(tile.picture).setPosition(origin + tile.at).setScale(tileScale);

    auto& menu = column.add<ScrollMenu>();
    menu.setPosition(origin + tile.at + tile.hitOffset);
    MenuItem& hitArea = menu.addItem({"blank.png"}, [this, type = tile.page] { choosePage(type); });
    hitArea.setScale(tileHitArea.width / hitArea.width(), tileHitArea.height / hitArea.height()).setTag(tile.page);
    const Rect box = hitArea.boundingBox();
    return {box.origin + menu.position(), box.size};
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
