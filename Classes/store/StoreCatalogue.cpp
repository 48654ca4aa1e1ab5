// Reads what the store sells and where from the catalogue that the build embeds, so that the prices and pages live in
// one file with the store's pictures.

#include "store/StoreCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace game {
namespace {

using nlohmann::json;

// The include has to stand on a line of its own between the equals sign and the semicolon, so the
// embedded file may hold only string literals, with no declaration or semicolon.
constexpr const char* catalogueText =
#include "store/catalogue.inc"
    ;

Vec2 readPoint(const json& pair) {
    return {pair.at(0), pair.at(1)};
}

// The shelf's kind decides which key of the offer is read: "skin", "space" or "amount". A shelf of
// kind "magnet" whose offer has an amount of 5 gives Pack{PowerUp::Magnet, 5}.
decltype(Offer::goods) readGoods(const std::string& kind, const json& offer) {
    static const std::map<std::string, PowerUp> powerUps{
        {"magnet", PowerUp::Magnet},
        {"drag", PowerUp::Drag},
        {"doubleGravity", PowerUp::DoubleGravity},
        {"gravityReverser", PowerUp::GravityReverser},
        {"teleport", PowerUp::Teleport},
        {"shield", PowerUp::Shield},
        {"sunFreeze", PowerUp::SunFreeze},
    };
    if (kind == "pilot")
        return Skin{Skin::Kind::Pilot, offer.at("skin")};
    if (kind == "ship")
        return Skin{Skin::Kind::Ship, offer.at("skin")};
    if (kind == "unlimitedGravity")
        return GravityPass{offer.at("space")};
    // Every other kind is taken for a power-up, so a new sort of goods needs its own branch above;
    // an unknown name makes at() throw.
    return Pack{powerUps.at(kind), offer.at("amount")};
}

StorePage readPage(const json& layout, const json& shelves) {
    StorePage page{
        .type = layout.at("type"), .buttonOffset = layout.at("buttonOffset"), .extraHeight = layout.at("extraHeight")};
    if (layout.value("over", "window") == "lastPicture")
        page.base = StorePage::Base::LastPicture;
    // Left empty when the key is absent, since 0 would be a valid height.
    if (layout.contains("lowestRow"))
        page.lowestRow = layout.at("lowestRow").get<float>();
    // Passing the field itself as the fallback keeps the default in StorePage alone.
    page.startOffset = layout.value("startOffset", page.startOffset);
    page.smallSetEnlargedRows = layout.value("smallSetEnlargedRows", page.smallSetEnlargedRows);

    for (const json& shelf : shelves) {
        // A null page equals no number, so such a shelf is skipped for each page. Several shelves
        // may share a page: their offers then follow one another in file order, which sets the
        // rows.
        if (shelf.at("page") != page.type)
            continue;
        for (const json& sheet : shelf.at("sheets"))
            page.sheets.push_back(sheet);
        for (const json& offer : shelf.at("offers"))
            page.offers.push_back(
                {offer.at("tag"), offer.at("price"), readGoods(shelf.at("goods"), offer), offer.at("picture")});
    }
    return page;
}

} // namespace

// Parsed on the first call and kept until the program ends, so references into it can be held.
const StoreCatalogue& StoreCatalogue::get() {
    static const StoreCatalogue catalogue;
    return catalogue;
}

StoreCatalogue::StoreCatalogue() {
    const json root = json::parse(catalogueText);
    for (const json& tile : root.at("tiles"))
        tiles_.push_back(
            {tile.at("picture"), tile.at("page"), readPoint(tile.at("at")), readPoint(tile.at("hitOffset"))});
    for (const json& layout : root.at("pages"))
        pages_.push_back(readPage(layout, root.at("shelves")));
}

const StorePage* StoreCatalogue::page(int type) const {
    // The pointer stays good because pages_ is not changed after construction; if two pages had
    // one type, the first would be found.
    const auto found = std::ranges::find(pages_, type, &StorePage::type);
    return found == pages_.end() ? nullptr : &*found;
}

} // namespace game
