// The store: every row sells what it shows at its price, each purchase is paid once and saved at once, a swipe or a
// tap on what is hidden buys nothing, and the balance, tiles and buttons are readable and within reach on every screen.

#include "app/Keys.h"
#include "app/Navigation.h"
#include "app/Player.h"
#include "app/Utils.h"
#include "engine/input/MenuItem.h"
#include "engine/input/SlidingLayer.h"
#include "objects/Quorvane.h"
#include "screens/MainScreen.h"
#include "store/BalanceDisplay.h"
#include "store/BuyItemsScene.h"
#include "store/QuorvaneStore.h"
#include "store/StoreCatalogue.h"
#include "support/GameTest.h"
#include "support/PicturePixels.h"
#include "support/SavedOnDisk.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game {
namespace {

// Layout and hit areas change with the screen, so the tests that loop over these sizes restart the
// game at each one before they open a scene.
constexpr Size frames[] = {{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}};

// The helpers find what is drawn by its picture and give its place in scene points, so the tests
// tap where a player would. openPage must come before buttonOf and halfButtonOf, which read the
// page it remembers.
class StoreTest : public GameTest {
protected:
    /// The sprite that shows the frame, or null.
    static Sprite* showing(const SpriteFrame& frame) {
        // Frames cut from one sheet share its texture, so the place of their pixels in it tells
        // them apart. The first match wins.
        for (Sprite* sprite : findAll<Sprite>())
            if (sprite->frame().texture == frame.texture && sprite->frame().pixels.origin == frame.pixels.origin)
                return sprite;
        return nullptr;
    }

    /// Scrolls a point of the node as near to the middle of the screen as it goes, and returns where it then is.
    static Vec2 bringIntoView(const Node& node, Vec2 point) {
        SlidingLayer& scroller = *find<SlidingLayer>();
        // The layer moves by the distance between the point and the middle: with the layer at 100,
        // the middle at 720 and the point at 500, it is sent to 320. The layer may stop short at
        // its end, so the point is worked out again afterwards and has to be on the screen.
        scroller.slideTo(scroller.y() + view().visibleArea().centre().y - node.toScene()(point).y);
        EXPECT_TRUE(view().visibleArea().contains(node.toScene()(point)));
        return node.toScene()(point);
    }

    void openPage(int type, int coins) {
        // The coins are set before the scene opens, so that it is built with this balance.
        settings().setInt(keys::coins, coins);
        page_ = StoreCatalogue::get().page(type);
        open<BuyItemsScene>(type);
    }

    /// Where the button is drawn in the row that shows this picture, `aside` points right of its middle.
    Vec2 buttonOf(const std::string& picture, float aside = 0) const {
        // A row changes its picture with its state, as from zibskin2 to zibskin2free once bought,
        // so finding the picture also proves the state. If none shows it, the failure is recorded
        // and the test goes on with an empty point.
        const Sprite* row = showing(assets().frame(picture + ".png"));
        if (!row) {
            ADD_FAILURE() << "no row shows " << picture;
            return {};
        }
        // On the tall phone pictures shrink, and what is drawn in them with them.
        constexpr float drawnWidth = 1200;
        // The page's offset and `aside` are both measured on a picture 1200 wide and shrink with
        // the row: on a row 600 points wide, an aside of 135 becomes 67.5.
        const float x = (page_->buttonOffset + aside) * row->width() / drawnWidth;
        return bringIntoView(*row, row->size().centre() + Vec2{x, 0});
    }

    /// Half the width of the button drawn in that row: smaller where the small set leaves its hit area unenlarged.
    float halfButtonOf(const std::string& picture) const {
        // The row is the offer's index from 0. On a small screen, if the page enlarges 3 rows, row
        // 2 still gets 135 and row 3 gets 104. The result is in the units of the 1200-wide
        // picture, ready to be passed as `aside`.
        const auto row = std::ranges::find(page_->offers, picture, &Offer::picture) - page_->offers.begin();
        const bool enlarged = !Utils::isSmallScreen() || static_cast<std::size_t>(row) < page_->smallSetEnlargedRows;
        return enlarged ? 135 : 104;
    }

    /// Back is the one button that does not scroll.
    static void goBack() {
        // An item whose grandparent is the scene itself lies outside the sliding layer. Returning
        // with the tap ends the walk over a list whose items belong to the scene being left.
        for (const MenuItem* item : findAll<MenuItem>())
            if (item->parent()->parent() == director().scene())
                return tap(*item);
    }

    // This reads the text on the screen, not the coins in the settings, because the two differ
    // while the balance counts down.
    static std::string shownBalance() { return find<Label>()->text(); }

    /// What two buttons of the store front keep between them, and a tile's picture from the back button, in points.
    static constexpr float apart = 12;

    /// The back button's box in the scene: the one menu item that does not scroll.
    static Rect backButton() {
        const std::vector<MenuItem*> items = findAll<MenuItem>();
        const MenuItem& back = **std::ranges::find_if(
            items, [](const MenuItem* item) { return item->parent()->parent() == director().scene(); });
        // The item's own box, from its origin to its size, goes through its transform, so the
        // result can be compared with tiles that sit under other parents.
        return back.toScene().bounds({{}, back.size()});
    }

    static std::string spans(const Rect& rect) {
        return testing::PrintToString(std::array{rect.left(), rect.right()}) + " x " +
               testing::PrintToString(std::array{rect.bottom(), rect.top()});
    }

    // Each side moves out by the same amount: a box of 50 by 50 at (100, 100) grown by 12 becomes
    // 74 by 74 at (88, 88).
    static Rect grown(const Rect& rect, float by) {
        return {rect.origin - Vec2{by, by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
    }

private:
    // Null until openPage sets it.
    const StorePage* page_ = nullptr;
};

TEST_F(StoreTest, SixDigitsStandInThePlatesWindowWithAMarginOnEachSide) {
    // Of the screen's pixels, between the pale window's left rim and the digits. The small set's digits begin where
    // the game puts them, 1.8% of the plate's width in, under two pixels on the smallest screen: there the pane can
    // only begin before them.
    constexpr float leftMargin = 2, smallSetLeftMargin = 0.5f;
    // All four conditions must hold, so the half-transparent pixels of a soft rim do not count as
    // window.
    const auto pale = [](const Pixel& pixel) {
        return pixel.a == 255 && pixel.r > 245 && pixel.g > 225 && pixel.b > 175;
    };
    for (const Size frame : frames)
        for (const int coins : {0, 999999}) {
            SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height << " " << coins);
            restart(frame);
            settings().setInt(keys::coins, coins);
            open<QuorvaneStore>();
            BalanceDisplay& plate = *find<BalanceDisplay>();
            const Label& digits = *findAll<Label>(&plate).at(0);
            // Digits squeezed to fit would pass the margins below, so their width must be
            // unscaled.
            EXPECT_EQ(digits.scaleX(), 1);

            // The pale window is the first pale stretch across the plate's middle; the coin follows.
            const PicturePixels pixels(plate, "coins_bg.png");
            const int middle = pixels.height() / 2;
            // Both walks check the picture's width before they read a pixel. `right` ends on the
            // last pale pixel, not past it: a stretch over columns 20 to 119 gives 20 and 119.
            int left = 0;
            while (left < pixels.width() && !pale(pixels.at(left, middle)))
                ++left;
            int right = left;
            while (right + 1 < pixels.width() && pale(pixels.at(right + 1, middle)))
                ++right;
            // Positions are taken at pixel centres, so half a pixel is added at each end. With
            // pixels 0.5 points wide, the centres of columns 20 and 119 lie 49.5 points apart, and
            // the window is 50 wide.
            const float halfPixel = plate.scaleX() * plate.width() / static_cast<float>(pixels.width()) / 2;
            const Rect window{{pixels.inScene(static_cast<float>(left), 0).x - halfPixel, 0},
                              {pixels.inScene(static_cast<float>(right), 0).x -
                                   pixels.inScene(static_cast<float>(left), 0).x + 2 * halfPixel,
                               0}};
            // The ink of the first and last glyph is measured, not the label's box, which may hold
            // empty space around them. Heights stay 0 because the comparison is sideways.
            const std::vector<Rect> ink = glyphInk(digits);
            const Rect shown{{ink.front().left(), 0}, {ink.back().right() - ink.front().left(), 0}};
            // Margins are set in screen pixels but measured in points: if a frame 320 pixels wide
            // showed 640 points, 4 points would make 2 pixels.
            const float pixelsPerPoint = frame.width / view().visibleArea().size.width;
            EXPECT_GE((shown.left() - window.left()) * pixelsPerPoint,
                      Utils::isSmallScreen() ? smallSetLeftMargin : leftMargin);
            // Room for half a digit more on the right.
            const float digitWidth = shown.size.width / static_cast<float>(digits.text().size());
            EXPECT_GE(window.right() - shown.right(), digitWidth / 2);
        }
}

TEST_F(StoreTest, TheBackButtonStandsApartFromTheTiles) {
    for (const Size frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        restart(frame);
        open<QuorvaneStore>();
        // The margin is added to the button once, so a tile's pixel inside this box is nearer than
        // `apart`.
        const Rect around = grown(backButton(), apart);

        for (const StoreTile& tile : StoreCatalogue::get().tiles()) {
            const Sprite& sprite = *showing(assets().picture(tile.picture));
            const PicturePixels pixels(sprite, tile.picture);
            // The box of the opaque pixels is a quick first test. It can overlap the button where
            // the picture's corner is transparent, so pixels are looked at one by one before a
            // tile is blamed. The assertion stops at the first bad pixel instead of reporting
            // thousands.
            const Rect shown = pixels.box(opaque);
            if (!shown.intersects(around))
                continue;
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    ASSERT_FALSE(opaque(pixels.at(x, y)) &&
                                 around.contains(pixels.inScene(static_cast<float>(x), static_cast<float>(y))))
                        << tile.picture << " reaches within " << apart << " points of the back button";
        }
    }
}

TEST_F(StoreTest, EveryTilesHitAreaHoldsItsIslandAndStandsApartFromTheOtherButtons) {
    for (const Size frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        restart(frame);
        open<QuorvaneStore>();
        // Each tile is compared with the targets gathered so far and then joins them, so each pair
        // is checked once.
        std::vector<std::pair<std::string, Rect>> targets{{"the back button", backButton()}};
        const std::vector<MenuItem*> items = findAll<MenuItem>();

        for (const StoreTile& tile : StoreCatalogue::get().tiles()) {
            // A tile's item carries its page number as its tag. The back button is left out first,
            // so its own tag cannot be taken for a page.
            const MenuItem& item = **std::ranges::find_if(items, [&](const MenuItem* found) {
                return found->parent()->parent() != director().scene() && found->tag() == tile.page;
            });
            const Rect hitArea = item.toScene().bounds({{}, item.size()});
            const Sprite& sprite = *showing(assets().picture(tile.picture));
            const Rect shown = PicturePixels(sprite, tile.picture).box(opaque);
            // Both boxes are upright, so holding two opposite corners means holding the whole.
            EXPECT_TRUE(hitArea.contains(shown.origin) && hitArea.contains(shown.topRight()))
                << tile.picture << " shows " << spans(shown) << " beyond its hit area " << spans(hitArea);

            for (const auto& [name, other] : targets)
                EXPECT_FALSE(grown(other, apart).intersects(hitArea))
                    << tile.picture << "'s hit area " << spans(hitArea) << " reaches within " << apart << " points of "
                    << name << "'s " << spans(other);
            targets.emplace_back(tile.picture + "'s hit area", hitArea);
        }
    }
}

// The table repeats the pictures, keys, amounts and prices by hand instead of reading the
// catalogue, so a slip in the catalogue shows. A change of price there has to be made here too.
TEST_F(StoreTest, EveryRowSellsWhatItShowsAtItsPriceAndNotForLess) {
    struct Row {
        int page;
        std::string picture;
        std::string key;
        int amount; ///< 0 for what is owned rather than counted.
        int price;
    };
    std::vector<Row> rows{{5, "unlimitedgravity1", "unlimitedgravitythevoid", 0, 1000},
                          {5, "unlimitedgravity2", "unlimitedgravityturbulent", 0, 1000},
                          {5, "unlimitedgravity4", "unlimitedgravitysolar", 0, 1000}};
    // Each pack takes its picture's last character from `endings`, where '-' stands for none: the
    // first magnet is "magnet", the second "magnet2" with 5 for 400. The multiplexer's pictures
    // skip 4, so its fourth pack is "gravitymultiplexer5", 15 for 500.
    const auto packs = [&](int page, const std::string& stem, const char* key, std::vector<int> prices,
                           std::string_view endings = "1234567",
                           std::vector<int> amounts = {1, 5, 10, 15, 30, 50, 100}) {
        // The prices set the number of packs, and the other two lists must be at least as long.
        for (std::size_t i = 0; i < prices.size(); ++i)
            rows.push_back({page, endings[i] == '-' ? stem : stem + endings[i], key, amounts[i], prices[i]});
    };
    packs(2, "frostbomb", "sunFreezCounter", {50, 250, 400, 500, 1500}, "12345", {1, 5, 10, 15, 50});
    packs(3, "shield", "zibBubbleCounter", {50, 200, 350, 400, 1000, 1500, 4000});
    packs(5, "gravityfreezib", "dragZibCounter", {100, 400, 700, 1200, 2500, 4000, 7000});
    packs(5, "gravitymultiplexer", "doubleGravityCounter", {40, 150, 350, 500, 1000, 1800, 3500}, "1235678");
    packs(6, "teleport", "TeleportZibCounter", {200, 800, 1500, 2500, 4500, 8000, 10000});
    packs(7, "magnet", "zibMagnetCounter", {100, 400, 700, 1200, 2400, 4000, 7000}, "-234567");
    // Pilots and ships share their prices: the third, 1000, belongs to zibskin3 and shipskin3.
    for (char skin = '1'; const int price : {250, 750, 1000, 2500, 5000}) {
        rows.push_back({0, std::string("zibskin") + skin, std::string("iszib") + skin + "purchased", 0, price});
        rows.push_back({1, std::string("shipskin") + skin, std::string("isship") + skin + "purchased", 0, price});
        ++skin;
    }

    for (const Size frame : frames) {
        restart(frame);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.picture + " at height " + std::to_string(frame.height));
            // Counts and flags both come out as a number, a flag as 0 or 1. Purchases add up from
            // row to row, so each row reads its own starting value.
            const auto owned = [&] { return row.amount ? settings().getInt(row.key) : settings().getBool(row.key); };
            const int before = owned();

            // One coin short: at a price of 50 the page opens with 49, and the tap must leave both
            // the coins and the goods alone.
            openPage(row.page, row.price - 1);
            input().tap(buttonOf(row.picture));
            EXPECT_EQ(coinBalance(), row.price - 1);
            EXPECT_EQ(owned(), before);

            openPage(row.page, row.price);
            const float halfButton = halfButtonOf(row.picture);
            // The tap lands on the button's edge, the right one on odd pages and the left one on
            // even pages, so a hit area narrower than the drawn button fails.
            input().tap(buttonOf(row.picture, row.page % 2 ? halfButton : -halfButton));
            EXPECT_EQ(coinBalance(), 0);
            // A pack adds its amount. What is owned has amount 0 and goes from 0 to 1.
            EXPECT_EQ(owned(), before + std::max(row.amount, 1));
        }
    }
}

TEST_F(StoreTest, UnlimitedGravityIsPaidForOnce) {
    openPage(5, 5000);
    input().tap(buttonOf("unlimitedgravity2"));
    // The row must now show its selected picture, or buttonOf fails. One payment of 1000 leaves
    // 4000, a second would leave 3000.
    input().tap(buttonOf("unlimitedgravity2selected"));
    EXPECT_EQ(coinBalance(), 4000);
}

TEST_F(StoreTest, APackAndItsPriceAreSavedTogetherAtOnce) {
    const TemporaryFolder folder;
    const std::filesystem::path& save = folder.path();
    restart({960, 1440}, save);
    openPage(3, 400);
    const int before = settings().getInt("zibBubbleCounter");
    input().tap(buttonOf("shield3"));

    // The file is read straight after the tap, with no wait between. Ten shields for 350 leave 50
    // of the 400 coins.
    const nlohmann::json saved = savedOnDisk(save);
    EXPECT_EQ(saved.at("zibBubbleCounter"), before + 10);
    EXPECT_EQ(saved.at(keys::coins), 50);
    // The game restarts without the folder before the folder goes out of scope.
    restart();
}

TEST_F(StoreTest, ASkinIsBoughtThenChosenAndBothOutliveACrash) {
    const TemporaryFolder folder;
    const std::filesystem::path& save = folder.path();
    const auto saved = [&] { return savedOnDisk(save); };
    restart({960, 1440}, save);
    openPage(0, 800);

    input().tap(buttonOf("zibskin2"));
    EXPECT_EQ(saved().at("iszib2purchased"), true);
    EXPECT_EQ(saved().at(keys::coins), 50);
    // Buying does not choose: 750 of the 800 coins are gone, but the first pilot still flies.
    EXPECT_EQ(selectedPilot(), 1);

    input().tap(buttonOf("zibskin2free"));
    // The saved pilot is the skin's number plus one, so zibskin2 is 3 and zibskin0 is 1.
    EXPECT_EQ(saved().at(keys::pilot), 3);
    EXPECT_EQ(coinBalance(), 50);
    EXPECT_TRUE(showing(assets().frame("zibskin2selected.png")));

    input().tap(buttonOf("zibskin0free"));
    EXPECT_EQ(selectedPilot(), 1);
    restart();
}

TEST_F(StoreTest, TheChosenPilotFliesTheNextLevel) {
    // All pilots' frames have the same names. Returning to one finds its sheet loaded, but its frames replaced.
    const std::pair<std::string, const char*> choices[] = {
        {"1", "zib3_anim.png"}, {"2", "zib2_anim.png"}, {"1", "zib3_anim.png"}, {"0", "zib1_anim.png"}};
    settings().setBool("iszib1purchased", true);
    settings().setBool("iszib2purchased", true);
    // With no coins, a tap can choose an owned skin but not buy one. Sheets do not follow the
    // skins' numbers: skin 1 flies with zib3 and skin 2 with zib2. The texture is compared because
    // the frame names cannot tell pilots apart.
    for (const auto& [skin, sheet] : choices) {
        openPage(0, 0);
        input().tap(buttonOf("zibskin" + skin + "free"));
        ASSERT_TRUE(openLevel(1));
        wait(0.5f);
        const Texture* chosen = assets().picture(sheet).texture;
        EXPECT_TRUE(std::ranges::any_of(findAll<Sprite>(find<Quorvane>()), [chosen](const Sprite* part) {
            return part->frame().texture == chosen;
        })) << sheet;
    }
}

TEST_F(StoreTest, ASwipeFromAButtonScrollsAndSpendsNothing) {
    openPage(3, 5000);
    const Vec2 from = buttonOf("shield3");
    // Read after buttonOf, which scrolls the row into view itself. The coins would cover the
    // pack's 350, so a purchase by mistake would show.
    const float offset = find<SlidingLayer>()->y();
    input().press(from);
    input().move(from - Vec2{0, 60});
    input().release(from - Vec2{0, 60});
    EXPECT_LT(find<SlidingLayer>()->y(), offset);
    EXPECT_EQ(coinBalance(), 5000);
}

TEST_F(StoreTest, NothingHiddenBehindTheGateOrTheHeaderIsBought) {
    openPage(5, 5000);
    // The button lends its column. Taps there near the bottom and top edges land where rows may
    // lie under the gate and the header.
    const float x = buttonOf("gravitymultiplexer1").x;
    input().tap({x, 30});
    input().tap({x, view().visibleArea().top() - 10});
    tap(*find<BalanceDisplay>());
    EXPECT_EQ(coinBalance(), 5000);
}

TEST_F(StoreTest, TheBalanceCountsDownAndASecondPurchaseRestartsIt) {
    openPage(3, 2000);
    input().tap(buttonOf("shield3"));
    EXPECT_EQ(shownBalance(), "2000");
    wait(2);
    EXPECT_EQ(shownBalance(), "1650");
    // The 350 coins of the pack are counted off in 35 steps, so there is one sound for every 10
    // coins.
    EXPECT_EQ(std::ranges::count(playedEffects, "score_count.ogg"), 35);

    // The second purchase comes 0.2 seconds into the first count. The packs cost 400 and 1000, so
    // 1650 falls to 250, and the longer wait proves that the first count does not come back to
    // overwrite it.
    input().tap(buttonOf("shield4"));
    wait(0.2f);
    input().tap(buttonOf("shield5"));
    wait(0.6f);
    EXPECT_EQ(shownBalance(), "250");
    wait(2);
    EXPECT_EQ(shownBalance(), "250");
}

TEST_F(StoreTest, EveryTileOpensItsPageAndArmsNoPowerUp) {
    const std::pair<const char*, const char*> firstRows[] = {
        {"zib_skins.png", "zibskin1.png"},       {"ship_skins.png", "shipskin1.png"},
        {"shields_powerups.png", "shield1.png"}, {"gravity_upgrades.png", "gravityfreezib1.png"},
        {"magicup.png", "teleport1.png"},        {"magnetic_powerups.png", "magnet.png"}};
    for (const Size frame : frames) {
        restart(frame);
        open<QuorvaneStore>();
        for (const auto& [picture, row] : firstRows) {
            // The tile is looked up again on each round, because going back shows the store anew.
            const Sprite& tile = *showing(assets().picture(picture));
            input().tap(bringIntoView(tile, tile.size().centre()));
            wait(0.1f);
            ASSERT_TRUE(find<BuyItemsScene>()) << picture;
            EXPECT_TRUE(showing(assets().frame(row))) << picture;
            EXPECT_EQ(Utils::GetClickedItemType(), PowerUp::None);
            goBack();
            ASSERT_TRUE(find<QuorvaneStore>());
        }
        goBack();
        EXPECT_TRUE(find<MainScreen>());
    }
}

TEST_F(StoreTest, MusicIsHeardAfterAClearedLevelSilencedIt) {
    // The music is silent before the store opens, so the full volume found afterwards is the
    // store's doing.
    audio().setMusicVolume(0);
    open<QuorvaneStore>();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().musicVolume(), 1);
}

} // namespace
} // namespace game
