// Builds a page of the store from the catalogue as a scrolling list of offers, each row a picture with an invisible
// button over the one drawn in it.

#include "store/BuyItemsScene.h"

#include "app/CommonAudio.h"
#include "app/Navigation.h"
#include "app/Utils.h"
#include "engine/input/SlidingLayer.h"
#include "screens/ScrollMenu.h"
#include "store/StoreCatalogue.h"

namespace game {
namespace {

constexpr float pageScale = 0.6f;
constexpr float rowPitch = 400;
constexpr int adoptionSignZ = 10;
/// The resource height of the small set, whose row pictures hold twice as many points and are drawn at half size.
constexpr float smallSetHeight = 480;
constexpr float smallSetRowScale = 0.5f;

} // namespace

BuyItemsScene::BuyItemsScene(int type) : StoreScreen(openStore), header_(add<Sprite>("shop_header.png")) {
    const Rect visible = view().visibleArea();
    header_.setAnchor({0.5f, 1}).setPosition({visible.centre().x, visible.top()}).setZ(gateZ - 1);
    if (const StorePage* page = StoreCatalogue::get().page(type))
        addRows(*page);
    if (type == StorePage::pilots)
        addAdoptionSign();
}

bool BuyItemsScene::touchBegan(const Touch& touch) {
    return header_.covers(touch.location) || StoreScreen::touchBegan(touch);
}

void BuyItemsScene::addRows(const StorePage& page) {
    for (const std::string& sheet : page.sheets)
        assets().loadSheet(sheet);

    // The page slides under the header, the gate and the buttons, which stand still in front of it.
    const Size window = view().windowSize();
    auto& list = add<SlidingLayer>(window, Rect{{}, window});

    // The buttons cover half of the page, so a swipe that starts on one has to scroll, and must not spend coins.
    auto& buttons = list.add<ScrollMenu>();
    buttons.setPosition({page.buttonOffset, 0});
    const float buttonScale = Utils::isSmallScreen() ? 2 : 3;
    // Rows far up some pages keep their buttons' own size on the small set.
    const std::size_t enlargedRows = Utils::isSmallScreen() ? page.smallSetEnlargedRows : page.offers.size();

    Vec2 place{view().visibleArea().centre().x, page.lowestRow.value_or(window.height / 2 - 250)};
    for (std::size_t row = 0; row < page.offers.size(); ++row) {
        const Offer& offer = page.offers[row];
        auto& picture = list.add<Sprite>();
        picture.setPosition(place).setScale(Utils::getResourceResSize().y == smallSetHeight ? smallSetRowScale : 1);
        rows_.push_back({&offer, &picture});
        buttons.addItem({"blank.png"}, [this, &offer] { take(offer); })
            .setPosition(place)
            .setScale(row < enlargedRows ? buttonScale : 1)
            .setTag(offer.tag);
        place.y += rowPitch;
    }
    refreshRows();

    const float base = page.base == StorePage::Base::LastPicture ? rows_.back().picture->height() : window.height;
    list.setSize({window.width, base + page.extraHeight});
    list.setY(page.startOffset).setScale(pageScale);
}

void BuyItemsScene::addAdoptionSign() {
    auto& sign = add<Sprite>("adopt_me.png");
    sign.setScale(Utils::isSmallScreen() ? 1 : 2);
    sign.setPosition({view().visibleArea().centre().x - 20, gate().y() + sign.height() * sign.scaleY() / 3});
    sign.setZ(adoptionSignZ);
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
