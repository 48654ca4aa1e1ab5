// Carries out a purchase: whether the goods are still for sale, the coins taken, what the player receives, and the
// choice of a skin that is owned already; and which picture a row shows for it.

#include "store/Offer.h"

#include "Game.h"
#include "app/Keys.h"
#include "app/Player.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

std::string ownedKey(const Skin& skin) {
    return skin.kind == Skin::Kind::Pilot ? pilotOwnedKey(skin.number) : shipOwnedKey(skin.number);
}

bool isChosen(const Skin& skin) {
    // Skins count from 0 but the stored choice counts from 1: pilot 2 is chosen when
    // selectedPilot() gives 3. choose() writes with the same shift.
    return skin.number + 1 == (skin.kind == Skin::Kind::Pilot ? selectedPilot() : selectedShip());
}

void choose(const Skin& skin) {
    settings().setInt(skin.kind == Skin::Kind::Pilot ? keys::pilot : keys::ship, skin.number + 1);
}

bool isForSale(const Pack&) {
    return true;
}

bool isForSale(const GravityPass& pass) {
    return !settings().getBool(unlimitedGravityKey(pass.space));
}

bool isForSale(const Skin& skin) {
    // Number 0 is never for sale, whatever the settings hold, so a tap on it goes straight to
    // choosing.
    return skin.number != 0 && !settings().getBool(ownedKey(skin));
}

void deliver(const Pack& pack) {
    const char* key = counterKey(pack.powerUp);
    // The upper bound leaves room for the amount, so the sum cannot overflow, and a negative stock
    // counts as 0.
    const int stock = std::clamp(settings().getInt(key), 0, std::numeric_limits<int>::max() - pack.amount);
    settings().setInt(key, stock + pack.amount);
}

void deliver(const GravityPass& pass) {
    settings().setBool(unlimitedGravityKey(pass.space), true);
}

void deliver(const Skin& skin) {
    settings().setBool(ownedKey(skin), true);
}

} // namespace

int Offer::take() const {
    // Comes before the price check, so that changing to an owned skin costs nothing and works with
    // an empty balance.
    if (const Skin* skin = std::get_if<Skin>(&goods); skin && !isForSale(*skin)) {
        choose(*skin);
        settings().flush();
        return 0;
    }
    // A balance equal to the price is enough. The visit picks the overload by the goods' type, so
    // a new kind of goods needs its own isForSale and deliver.
    if (coinBalance() < price || !std::visit([](const auto& wanted) { return isForSale(wanted); }, goods))
        return 0;

    std::visit([](const auto& bought) { deliver(bought); }, goods);
    addCoins(-price);
    settings().flush();
    return price;
}

std::string Offer::frameName() const {
    const Skin* skin = std::get_if<Skin>(&goods);
    const GravityPass* pass = std::get_if<GravityPass>(&goods);
    // Must come before the test for "free.png", since a chosen skin is normally owned too. A pass
    // has nothing to choose, so owning it already shows as selected.
    if ((skin && isChosen(*skin)) || (pass && !isForSale(*pass)))
        return picture + "selected.png";
    if (skin && !isForSale(*skin))
        return picture + "free.png";
    return picture + ".png";
}

} // namespace game
