#pragma once

#include "Game.h"
#include "store/Offer.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// A tile of the store front.
struct StoreTile {
    std::string picture;
    int page = 0;   ///< The type of the page that it opens.
    Vec2 at;        ///< From the middle of the screen, before any scrolling.
    Vec2 hitOffset; ///< From the picture's centre to that of its hit area, which is where the tile is drawn.
};

/// A page of the store. Lengths but `startOffset` are in the page's own points, before it is scaled to the screen.
struct StorePage {
    static constexpr int pilots = 0;

    /// What the page is as tall as, before `extraHeight`.
    enum class Base { Window, LastPicture };

    int type = 0;
    float buttonOffset = 0; ///< From a row's centre to that of its button.
    float extraHeight = 0;  ///< How much taller the page is than its base: how far it scrolls.
    Base base = Base::Window;
    std::optional<float> lowestRow; ///< The y of the first offer; if not given, 250 below the window's middle.
    float startOffset = -300;       ///< How far the page is scrolled when it opens.
    /// How many rows, from the bottom, have their buttons enlarged on the small set as on the medium one.
    std::size_t smallSetEnlargedRows = std::numeric_limits<std::size_t>::max();
    std::vector<std::string> sheets;
    std::vector<Offer> offers; ///< From the bottom up.
};

/// What the store sells and where, as catalogue.json has it. The build embeds that file, and draws the store's
/// pictures from it too. A shelf there whose page is null is priced but not on sale.
class StoreCatalogue {
public:
    static const StoreCatalogue& get();

    const std::vector<StoreTile>& tiles() const { return tiles_; }
    const std::vector<StorePage>& pages() const { return pages_; }
    /// Null if no page is of that type.
    const StorePage* page(int type) const;

private:
    StoreCatalogue();

    std::vector<StoreTile> tiles_;
    std::vector<StorePage> pages_;
};

} // namespace game
