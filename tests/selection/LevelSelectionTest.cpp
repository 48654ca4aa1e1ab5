// The screens where a player picks a level: a tap opens it and a drag does not, every cell scrolls into view with its
// number never hidden, reached levels show their score and stars, and back and shop lead where they say.

#include "selection/LevelSelection.h"

#include "app/Navigation.h"
#include "engine/input/MenuItem.h"
#include "engine/input/SlidingLayer.h"
#include "engine/scene/Label.h"
#include "screens/LoadingCurtain.h"
#include "screens/LoadingScene.h"
#include "screens/StarMap.h"
#include "selection/LevelSelectionScreen.h"
#include "selection/MyCell.h"
#include "store/QuorvaneStore.h"
#include "support/GameTest.h"
#include "support/PicturePixels.h"

#include <cmath>
#include <optional>

namespace game {
namespace {

class LevelSelectionTest : public GameTest {
protected:
    // A fatal assertion ends only the function it stands in, so a curtain still up here fails the
    // test but does not stop it.
    static void openReady(Space space) {
        openLevelSelection(space);
        tick(16);
        ASSERT_FALSE(find<LoadingCurtain>());
    }

    /// A level's button, scrolled as near to the middle of the screen as it goes.
    static MenuItem& button(int number) {
        // The buttons carry their level's number as their tag. The number must belong to a button
        // on the open screen, because the result of the search is used directly.
        const std::vector<MenuItem*> items = findAll<MenuItem>();
        MenuItem& item = **std::ranges::find(items, number, &MenuItem::tag);
        SlidingLayer& scroller = *find<SlidingLayer>();
        // Moves the layer by what the button's lower left corner lacks to the middle: with the
        // middle at 720 and the corner at 1000, the layer goes down by 280. The layer stops at its
        // own ends, so the first and last rows may stay off the middle.
        scroller.slideTo(scroller.y() + view().visibleArea().centre().y - item.toScene()({}).y);
        return item;
    }

    /// Empty if the button shows none.
    static std::string scoreOn(int number) {
        // Looking a score up also scrolls the list, as button() does, and the first label found on
        // the button is taken as the score.
        const std::vector<Label*> labels = findAll<Label>(&button(number));
        return labels.empty() ? "" : labels.front()->text();
    }

    // Compares textures and not the part of them that is shown, anywhere in the node's tree.
    static bool shows(Node& node, const char* picture) {
        return std::ranges::any_of(findAll<Sprite>(&node), [&](const Sprite* sprite) {
            return sprite->frame().texture == assets().picture(picture).texture;
        });
    }
};

TEST_F(LevelSelectionTest, ATapOpensItsLevelASecondLater) {
    // The count of cells serves as the number of the last level too, so the button tapped is the
    // one at the far end of the list. The spaces are stored as 1, 2 and 4.
    const struct {
        Space space;
        std::size_t cells;
        int selectedSpace;
    } screens[] = {{Space::Void, 40, 1}, {Space::Turbulent, 30, 2}, {Space::Solar, 60, 4}};
    for (const auto& [space, cells, selectedSpace] : screens) {
        audio().setMusicVolume(0); // as a cleared level leaves it
        openReady(space);
        EXPECT_EQ(findAll<MyCell>().size(), cells);
        EXPECT_EQ(spaceTheme(), space);
        EXPECT_EQ(audio().musicVolume(), 1);

        tap(button(static_cast<int>(cells)));
        // The two waits add up to the second: at 0.9 nothing may have opened yet, at 1.0 the
        // loading screen must be there.
        wait(0.9f);
        EXPECT_FALSE(find<LoadingScene>());
        wait(0.1f);
        EXPECT_TRUE(find<LoadingScene>());
        EXPECT_EQ(Utils::GetSelectedSpace(), selectedSpace);
        EXPECT_EQ(Utils::GetSelectedLevel(), cells);
    }
}

TEST_F(LevelSelectionTest, EveryCellCanBeScrolledWhollyIntoView) {
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}, {1080, 1920}, {1080, 2340}})
        for (const Space space : {Space::Void, Space::Turbulent, Space::Solar}) {
            restart(frame);
            openReady(space);
            for (const MyCell* cell : findAll<MyCell>()) {
                // Scrolls to the cell first, so the box is measured where the list has come to
                // rest. The cells at the two ends matter most, since the layer cannot bring them
                // to the middle.
                const MenuItem& item = button(cell->level().number);
                const Rect box = item.toScene().bounds({{}, item.size()});
                ASSERT_TRUE(view().visibleArea().contains(box.origin) &&
                            view().visibleArea().contains({box.right(), box.top()}))
                    << cell->level().starKey() << " at height " << frame.height;
            }
        }
}

/// The most that a picture drawn over the rows hides of what lies beneath it anywhere in a rectangle of the scene.
class Cover {
public:
    // Works out once, from the picture's pixels, how much it hides at each place, so that over()
    // only has to look it up for the many scroll positions. The table holds while the sprite keeps
    // its place, size and opacity. Any running action counts as turning.
    explicit Cover(const Sprite& sprite)
        : pixels_(sprite, sprite.frame().texture->name), centre_(sprite.toScene()(sprite.size().centre())),
          bounds_(sprite.toScene().bounds({{}, sprite.size()})), turns_(sprite.hasActions()) {
        // The width of one picture pixel in scene points.
        const float step = bounds_.size.width / static_cast<float>(pixels_.width());
        const auto cells = [](float length) { return static_cast<std::size_t>(std::ceil(length)) + 1; };
        // A picture that turns brings each of its pixels round to every angle, so at some distance from its centre
        // it hides the most that any of its pixels at that distance or further out hides.
        if (turns_)
            shares_.assign(cells(bounds_.size.width), 0.0f);
        else
            shares_.assign(cells(bounds_.size.width) * cells(bounds_.size.height), 0.0f);
        // Must be set before the loop below, because cellAt() finds its rows by it.
        across_ = cells(bounds_.size.width);
        for (int y = 0; y < pixels_.height(); ++y)
            for (int x = 0; x < pixels_.width(); ++x) {
                // The pixel's own cover times the sprite's: an alpha of 204 at an opacity of 128
                // hides 0.8 * 0.5, about 0.4.
                const float share = pixels_.at(x, y).a / 255.0f * sprite.opacity() / 255;
                if (share <= 0)
                    continue;
                const Vec2 at = pixels_.inScene(static_cast<float>(x), static_cast<float>(y));
                if (turns_) {
                    // Filed one pixel's width nearer the centre than its point, as the pixel has
                    // an extent of its own: at distance 50 with a step of 2 it counts from 48 on.
                    const float nearest = std::max(0.0f, std::hypot(at.x - centre_.x, at.y - centre_.y) - step);
                    float& most = shares_[std::min(shares_.size() - 1, static_cast<std::size_t>(nearest))];
                    most = std::max(most, share);
                    continue;
                }
                // Marks each scene point the pixel spreads over, so that an enlarged picture
                // leaves no gaps between its pixels. With a step of 3 and y at 10 it visits 8.5,
                // 9.5, 10.5 and 11.5.
                for (float cy = at.y - step / 2; cy < at.y + step / 2 + 1; ++cy)
                    for (float cx = at.x - step / 2; cx < at.x + step / 2 + 1; ++cx)
                        if (std::optional<std::size_t> cell = cellAt({cx, cy}))
                            shares_[*cell] = std::max(shares_[*cell], share);
            }
        // Carries the greatest share inward from the rim: 0.2, 0, 0.9, 0.1 becomes 0.9, 0.9, 0.9,
        // 0.1. over() relies on this, since it looks up only the nearest distance although the
        // letters reach further out.
        if (turns_)
            for (std::size_t d = shares_.size() - 1; d-- > 0;)
                shares_[d] = std::max(shares_[d], shares_[d + 1]);
    }

    // Gives the largest share, from 0 for clear to 1 for wholly hidden. For a turning picture this
    // may be more than the letters ever meet, but not less for the distances they span.
    float over(const Rect& letters) const {
        if (turns_) {
            // Clamping the centre into the rectangle gives the rectangle's point nearest to it.
            // With the centre at 0, 0 and letters from 30, 40 upward that point is 30, 40, at
            // distance 50; a centre inside the letters gives distance 0.
            const Vec2 nearest{std::clamp(centre_.x, letters.left(), letters.right()),
                               std::clamp(centre_.y, letters.bottom(), letters.top())};
            const float distance = std::hypot(nearest.x - centre_.x, nearest.y - centre_.y);
            return shares_[std::min(shares_.size() - 1, static_cast<std::size_t>(distance))];
        }
        if (!letters.intersects(bounds_))
            return 0;
        // Steps of one point match the table's cells, and points outside the picture have no cell
        // and add nothing.
        float most = 0;
        for (float y = letters.bottom(); y <= letters.top(); ++y)
            for (float x = letters.left(); x <= letters.right(); ++x)
                if (std::optional<std::size_t> cell = cellAt({x, y}))
                    most = std::max(most, shares_[*cell]);
        return most;
    }

private:
    // Numbers the cells row by row from the lower left corner: with 101 across, the point 3.7, 2.2
    // from that corner is cell 2 * 101 + 3 = 205. The constructor and over() must share this rule.
    // Points outside are turned away before the conversion, as a negative number does not fit an
    // unsigned one.
    std::optional<std::size_t> cellAt(Vec2 at) const {
        const Vec2 from = at - bounds_.origin;
        if (from.x < 0 || from.y < 0 || from.x >= bounds_.size.width || from.y >= bounds_.size.height)
            return std::nullopt;
        return static_cast<std::size_t>(from.y) * across_ + static_cast<std::size_t>(from.x);
    }

    PicturePixels pixels_;
    Vec2 centre_;
    Rect bounds_;
    bool turns_;
    // Cells in one row of a still picture's table.
    std::size_t across_ = 0;
    std::vector<float> shares_; ///< By distance from the centre if it turns, else by point of the scene.
};

/// Every picture drawn over the sliding rows: the screen's own, and theirs, after the rows in the drawing order.
std::vector<const Sprite*> picturesOverTheRows(const SlidingLayer& scroller) {
    // The pointers are borrowed from the running screen and are good only until it is replaced.
    std::vector<const Sprite*> over;
    const std::vector<std::unique_ptr<Node>>& siblings = scroller.parent()->children();
    const auto rows = std::ranges::find(siblings, &scroller, &std::unique_ptr<Node>::get);
    for (auto sibling = siblings.begin(); sibling != siblings.end(); ++sibling) {
        // Siblings are drawn by z, and at equal z in the order they stand in, so the later of two
        // equals lies on top.
        const bool after = (*sibling)->z() > scroller.z() || ((*sibling)->z() == scroller.z() && sibling > rows);
        if (!after || !(*sibling)->isVisible())
            continue;
        // Children are drawn along with their sibling, so the whole tree below it counts. A
        // picture must be known to the assets by its texture's name, because Cover reads its
        // pixels under that name.
        for (const Sprite* sprite : sim::findAll<Sprite>(**sibling))
            if (sprite->isVisible() && sprite->frame().texture && assets().find(sprite->frame().texture->name))
                over.push_back(sprite);
    }
    return over;
}

TEST_F(LevelSelectionTest, NoPictureOverTheRowsHidesALevelsNumberAtAnyFrameOrScrollPosition) {
    // Picks out the letters: solid pixels that are nearly white in all three colours, so 240, 238,
    // 236 counts and 255, 255, 230 does not.
    const auto white = [](const Pixel& pixel) { return pixel.a > 250 && std::min({pixel.r, pixel.g, pixel.b}) > 235; };
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}})
        for (const Space space : {Space::Void, Space::Turbulent, Space::Solar}) {
            SCOPED_TRACE(testing::Message()
                         << frame.width << "x" << frame.height << " space " << static_cast<int>(space));
            restart(frame);
            openReady(space);
            SlidingLayer& scroller = *find<SlidingLayer>();
            const Rect visible = view().visibleArea();
            // The rows slide down behind the ground that spans the screen's foot as they slide off its top: a number
            // that has gone behind it has left the list.
            float floor = visible.bottom();
            std::vector<std::pair<std::string, Cover>> covers;
            for (const Sprite* picture : picturesOverTheRows(scroller)) {
                const Rect bounds = picture->toScene().bounds({{}, picture->size()});
                // A picture that reaches the screen's foot, give or take a point, and is at least
                // as wide as the screen is ground: it raises the floor to its top. The rest may
                // hide a number in mid-list and are held to the limit below.
                if (bounds.bottom() <= visible.bottom() + 1 && bounds.size.width >= visible.size.width)
                    floor = std::max(floor, bounds.top());
                else
                    covers.emplace_back(picture->frame().texture->name, Cover(*picture));
            }
            // Were the sun not among the covers, the loop below could pass without having tested
            // anything that matters.
            ASSERT_TRUE(std::ranges::any_of(covers, [](const auto& cover) { return cover.first == "sun_img.png"; }));

            // Where each number's letters stand before any scrolling.
            const float rest = scroller.y();
            // The letters are read from the pixels once, and each later position is only this
            // rectangle shifted, which keeps the many steps cheap.
            std::vector<std::pair<int, Rect>> numbers;
            const std::string tint = space == Space::Turbulent ? "_red" : "";
            for (MyCell* cell : findAll<MyCell>()) {
                const int number = cell->level().number;
                // The picture's name follows from the level and the space: level 5 is
                // "level5.png", or "level5_red.png" in the Turbulent space.
                const PicturePixels button(*findAll<MenuItem>(cell).at(0),
                                           "level" + std::to_string(number) + tint + ".png");
                numbers.emplace_back(number, button.box(white, 0, 0.5f));
            }

            // Goes through the list eight points at a time. The layer stops at its end, so with an
            // end at -1004 the step to -1008 leaves it at -1004; that last position is still
            // checked before the loop breaks.
            for (float y = rest;; y -= 8) {
                scroller.slideTo(y);
                // Uses where the layer really stands, which at the end of the list is not where it
                // was sent.
                const float moved = scroller.y() - rest;
                for (const auto& [number, atRest] : numbers) {
                    const Rect letters{atRest.origin + Vec2{0, moved}, atRest.size};
                    // Only numbers wholly on the screen and not yet sinking behind the ground are
                    // judged.
                    if (letters.bottom() < floor || !visible.contains(letters.origin) ||
                        !visible.contains(letters.topRight()))
                        continue;
                    for (const auto& [name, cover] : covers)
                        ASSERT_LE(cover.over(letters), 0.5f)
                            << name << " over the number of level " << number << ", scrolled by " << -moved;
                }
                if (scroller.y() > y)
                    break;
            }
        }
}

TEST_F(LevelSelectionTest, AWheelTurnedWhileTheListBuildsScrollsItAsOneTurnedLater) {
    // The lowest level whose button stands wholly on the screen.
    const auto lowestInView = [] {
        // Zero stands for none found yet, and is what comes back if no button is wholly in view.
        // Searching below the sliding layer keeps the screen's other buttons out.
        int lowest = 0;
        for (MenuItem* item : findAll<MenuItem>(find<SlidingLayer>())) {
            const Rect box = item->toScene().bounds({{}, item->size()});
            const bool inView =
                view().visibleArea().contains(box.origin) && view().visibleArea().contains({box.right(), box.top()});
            if (inView && (lowest == 0 || item->tag() < lowest))
                lowest = item->tag();
        }
        return lowest;
    };
    for (const Space space : {Space::Void, Space::Turbulent, Space::Solar}) {
        openReady(space);
        input().wheel(1000);
        const int turnedWhenReady = lowestInView();
        // Shows that the wheel moved the list; otherwise two lists that never scrolled would
        // compare equal below.
        EXPECT_GT(turnedWhenReady, 3) << "the wheel scrolls the list";

        // Opened without openReady(), which would wait until the curtain has gone. The 2 and 14
        // frames around the wheel's turn add up to the same 16.
        openLevelSelection(space);
        tick(2);
        ASSERT_TRUE(find<LoadingCurtain>());
        input().wheel(1000);
        tick(14);
        ASSERT_FALSE(find<LoadingCurtain>());
        EXPECT_EQ(lowestInView(), turnedWhenReady) << static_cast<int>(space);
    }
}

TEST_F(LevelSelectionTest, TheMissingSolarLevelsButtonLeadsToALoadingScreenThatSaysSo) {
    // Its cell is read as any other's.
    settings().setBool("issolar21", true);
    settings().setInt("solar21", 10);
    // The flag and the score are stored before the screen opens, so that its cells are built from
    // them.
    openReady(Space::Solar);
    EXPECT_EQ(scoreOn(21), "10/25");

    tap(button(21));
    wait(1);
    ASSERT_TRUE(find<LoadingScene>());
    ASSERT_TRUE(find<Label>());
    EXPECT_EQ(find<Label>()->text(), "There is no level 21 here");
    // The message does not hold the player there: after the usual wait the map opens.
    wait(LoadingScene::waitSeconds);
    EXPECT_TRUE(find<StarMap>());
}

TEST_F(LevelSelectionTest, ADragOpensNothing) {
    openReady(Space::Solar);

    // A drag away, and one that comes back to where it began before it lifts.
    for (const Vec2 end : {Vec2{0, 40}, Vec2{0, 0}}) {
        // Worked out anew for each drag, since the one before may have moved the list.
        const Vec2 from = button(20).toScene()(button(20).size().centre());
        input().press(from);
        input().move(from + Vec2{0, 40});
        input().move(from + end);
        input().release(from + end);
        // Twice the second that a tap takes to open its level, so a drag wrongly taken for a tap
        // would have shown by now.
        wait(2);
        EXPECT_TRUE(find<LevelSelectionScreen>()) << end.y;
    }
}

TEST_F(LevelSelectionTest, ReachedLevelsShowTheirScoreAndStars) {
    // The scores stand on both sides of the limits: the first star comes at 8 and the second at
    // 16, while 23 still has two and 25 has three.
    const std::pair<int, const char*> scores[] = {{7, "stars_gray.png"},     {8, "stars_1yellow.png"},
                                                  {15, "stars_1yellow.png"}, {16, "stars_2yellow.png"},
                                                  {23, "stars_2yellow.png"}, {25, "stars_3yellow.png"}};
    // Level 2 has a full score stored but has not been reached, so its button must still show no
    // score.
    settings().setInt("turbulent2", 25);
    for (const auto& [score, stars] : scores) {
        settings().setInt("turbulent1", score);
        openReady(Space::Turbulent);
        EXPECT_EQ(scoreOn(1), std::to_string(score) + "/25");
        EXPECT_TRUE(shows(button(1), stars)) << score;
        EXPECT_EQ(scoreOn(2), "") << "not reached";
    }
}

TEST_F(LevelSelectionTest, TheLastSolarCellShowsTheFinalLevelsScore) {
    // The last cell takes its reached flag from number 60 but its score from number 80.
    settings().setBool("issolar60", true);
    settings().setInt("solar80", 20);
    openReady(Space::Solar);
    EXPECT_EQ(scoreOn(60), "20/25");
}

TEST_F(LevelSelectionTest, BackLeadsToTheStarMapAndShopToTheStore) {
    openReady(Space::Void);
    // The taps go to fixed points of the scene, where the back button and, further down, the shop
    // button stand.
    input().tap({160, 230});
    EXPECT_TRUE(find<StarMap>());
    openReady(Space::Solar);
    input().tap({480, 100});
    EXPECT_TRUE(find<QuorvaneStore>());
}

TEST_F(LevelSelectionTest, TheOlderScreenScoresOutOfFourAndOpensTheLevelTappedLast) {
    settings().setInt("thevoid1", 3);
    open<LevelSelection>();
    EXPECT_EQ(scoreOn(1), "3/4");
    EXPECT_TRUE(shows(button(1), "stars_2yellow.png"));

    // The second tap comes while the first is still waiting to open. Loading has begun half a
    // second later, a full second after the first tap, yet it is level 40 that is selected.
    tap(button(5));
    wait(0.5f);
    tap(button(40));
    wait(0.5f);
    EXPECT_TRUE(find<LoadingScene>());
    EXPECT_EQ(Utils::GetSelectedLevel(), 40);
}

} // namespace
} // namespace game
