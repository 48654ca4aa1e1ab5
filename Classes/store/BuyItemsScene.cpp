#include "store/BuyItemsScene.h"

#include "app/CommonAudio.h"
#include "app/Navigation.h"
#include "app/Utils.h"
#include "engine/input/ScrollView.h"
#include "screens/ScrollMenu.h"
#include "store/StoreCatalogue.h"

#include <algorithm>

namespace game {
namespace {

constexpr float pageScale = 0.6f;
constexpr float rowPitch = 400;
constexpr float rowMargin = 6; ///< Room for a row's glow, between it and the edges of the list.

} // namespace

BuyItemsScene::BuyItemsScene(int type) : StoreScreen(openStore), header_(add<Sprite>("shop_header.png")) {
    const Rect visible = view().visibleArea();
    header_.setAnchor({0.5f, 1}).setPosition({visible.centre().x, visible.top()}).setZ(gateZ - 1);
    float floor = openFloor();
    if (type == StorePage::pilots)
        floor = std::max(floor, addAdoptionSign().boundingBox().top());
    if (const StorePage* page = StoreCatalogue::get().page(type))
        addRows(*page, floor);
}

bool BuyItemsScene::touchBegan(const Touch& touch) {
    return header_.covers(touch.location) || StoreScreen::touchBegan(touch);
}

void BuyItemsScene::addRows(const StorePage& page, float floor) {
    for (const std::string& sheet : page.sheets)
        assets().loadSheet(sheet);

    // The rows show only between the header and what stands at the bottom, so that nothing in front of them hides
    // a name or a price, or takes a tap meant for a button; a row that slides under them is cut off where it goes.
    const float ceiling = header_.boundingBox().bottom();
    auto& list = add<ScrollView>(Size{view().windowSize().width, std::max(ceiling - floor, rowPitch)}, 0);
    list.setY(floor);
    // The page is laid out at full size round the screen's middle, and drawn smaller about it.
    const float middle = view().visibleArea().centre().x;
    Node& sheet = list.content().add<Node>();
    sheet.setScale(pageScale).setX(middle * (1 - pageScale));

    // The buttons cover half of the page, so a swipe that starts on one has to scroll, and must not spend coins.
    auto& buttons = sheet.add<ScrollMenu>();
    buttons.setPosition({page.buttonOffset, 0});
    const float buttonScale = Utils::isSmallScreen() ? 2 : 3;

    Vec2 place{middle, 0};
    for (const Offer& offer : page.offers) {
        auto& picture = sheet.add<Sprite>();
        picture.setPosition(place);
        rows_.push_back({&offer, &picture});
        buttons.addItem({"blank.png"}, [this, &offer] { take(offer); })
            .setPosition(place)
            .setScale(buttonScale)
            .setTag(offer.tag);
        place.y += rowPitch;
    }
    refreshRows();

    // Rest on whole rows at either end of the list.
    const float rowHeight = rows_.front().picture->height() * pageScale + 2 * rowMargin;
    const float room = ScrollView::edgeRoom(list.height(), rowHeight, rowPitch * pageScale);
    sheet.setY(room + rowHeight / 2);
    const float highest = (place.y - rowPitch) * pageScale;
    list.content().setSize({list.width(), sheet.y() + highest + rowHeight / 2 + room});
}

const Node& BuyItemsScene::addAdoptionSign() {
    auto& sign = add<Sprite>("adopt_me.png");
    sign.setPosition({view().visibleArea().centre().x - 20, gate().y() + sign.height() / 3}).setZ(gateZ - 1);
    return sign;
}

void BuyItemsScene::take(const Offer& offer) {
    playButtonSound();
    log("item selected:  %d", offer.tag);
    if (const int spent = offer.take(); spent > 0)
        balance().countDown(spent);
    refreshRows();
}

void BuyItemsScene::refreshRows() {
    for (const Row& row : rows_)
        row.picture->setFrame(assets().frame(row.offer->frameName()));
}

} // namespace game
