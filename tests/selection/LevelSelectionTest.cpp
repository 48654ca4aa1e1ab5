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

namespace game {
namespace {

class LevelSelectionTest : public GameTest {
protected:
    static void openReady(Space space) {
        openLevelSelection(space);
        tick(16);
        ASSERT_FALSE(find<LoadingCurtain>());
    }

    /// A level's button, scrolled as near to the middle of the screen as it goes.
    static MenuItem& button(int number) {
        const std::vector<MenuItem*> items = findAll<MenuItem>();
        MenuItem& item = **std::ranges::find(items, number, &MenuItem::tag);
        SlidingLayer& scroller = *find<SlidingLayer>();
        scroller.slideTo(scroller.y() + view().visibleArea().centre().y - item.toScene()({}).y);
        return item;
    }

    /// Empty if the button shows none.
    static std::string scoreOn(int number) {
        const std::vector<Label*> labels = findAll<Label>(&button(number));
        return labels.empty() ? "" : labels.front()->text();
    }

    static bool shows(Node& node, const char* picture) {
        return std::ranges::any_of(findAll<Sprite>(&node), [&](const Sprite* sprite) {
            return sprite->frame().texture == assets().picture(picture).texture;
        });
    }
};

TEST_F(LevelSelectionTest, ATapOpensItsLevelASecondLater) {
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
                const MenuItem& item = button(cell->level().number);
                const Rect box = item.toScene().bounds({{}, item.size()});
                ASSERT_TRUE(view().visibleArea().contains(box.origin) &&
                            view().visibleArea().contains({box.right(), box.top()}))
                    << cell->level().starKey() << " at height " << frame.height;
            }
        }
}

TEST_F(LevelSelectionTest, TheSunHidesNoLevelsNumberAtAnyFrameOrScrollPosition) {
    const auto white = [](const Pixel& pixel) { return pixel.a > 250 && std::min({pixel.r, pixel.g, pixel.b}) > 235; };
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}})
        for (const Space space : {Space::Void, Space::Turbulent, Space::Solar}) {
            SCOPED_TRACE(testing::Message()
                         << frame.width << "x" << frame.height << " space " << static_cast<int>(space));
            restart(frame);
            openReady(space);
            const auto suns = findAll<Sprite>();
            const Sprite& sun = **std::ranges::find_if(
                suns, [](const Sprite* s) { return s->frame().texture == assets().picture("sun_img.png").texture; });

            // The sun turns, so what it hides at some distance from its centre is the most that any of its pixels
            // at that distance or further out hides.
            const PicturePixels sunPixels(sun, "sun_img.png");
            const Vec2 centre = sun.toScene()(sun.size().centre());
            const float pixelReach = sun.scaleX() * sun.size().width / static_cast<float>(sunPixels.width());
            std::vector<float> hidden(static_cast<std::size_t>(sun.scaleX() * sun.size().width) + 2, 0.0f);
            for (int y = 0; y < sunPixels.height(); ++y)
                for (int x = 0; x < sunPixels.width(); ++x) {
                    const Vec2 away = sunPixels.inScene(static_cast<float>(x), static_cast<float>(y)) - centre;
                    const float nearest = std::max(0.0f, std::hypot(away.x, away.y) - pixelReach);
                    float& most = hidden[std::min(hidden.size() - 1, static_cast<std::size_t>(nearest))];
                    most = std::max(most, sunPixels.at(x, y).a / 255.0f * sun.opacity() / 255);
                }
            for (std::size_t d = hidden.size() - 1; d-- > 0;)
                hidden[d] = std::max(hidden[d], hidden[d + 1]);

            // Where each number's letters stand before any scrolling.
            SlidingLayer& scroller = *find<SlidingLayer>();
            const float rest = scroller.y();
            std::vector<std::pair<int, Rect>> numbers;
            const std::string tint = space == Space::Turbulent ? "_red" : "";
            for (MyCell* cell : findAll<MyCell>()) {
                const int number = cell->level().number;
                const PicturePixels button(*findAll<MenuItem>(cell).at(0),
                                           "level" + std::to_string(number) + tint + ".png");
                numbers.emplace_back(number, button.box(white, 0, 0.5f));
            }

            const Rect visible = view().visibleArea();
            for (float y = rest;; y -= 8) {
                scroller.slideTo(y);
                const float moved = scroller.y() - rest;
                for (const auto& [number, atRest] : numbers) {
                    const Rect letters{atRest.origin + Vec2{0, moved}, atRest.size};
                    if (!visible.contains(letters.origin) || !visible.contains(letters.topRight()))
                        continue;
                    const Vec2 nearest{std::clamp(centre.x, letters.left(), letters.right()),
                                       std::clamp(centre.y, letters.bottom(), letters.top())};
                    const float distance = std::hypot(nearest.x - centre.x, nearest.y - centre.y);
                    const float share = hidden[std::min(hidden.size() - 1, static_cast<std::size_t>(distance))];
                    ASSERT_LE(share, 0.5f) << "the number of level " << number << ", scrolled by " << -moved;
                }
                if (scroller.y() > y)
                    break;
            }
        }
}

TEST_F(LevelSelectionTest, NeitherADragNorTheMissingSolarLevelOpensAnything) {
    openReady(Space::Solar);
    tap(button(21));

    // A drag away, and one that comes back to where it began before it lifts.
    for (const Vec2 end : {Vec2{0, 40}, Vec2{0, 0}}) {
        const Vec2 from = button(20).toScene()(button(20).size().centre());
        input().press(from);
        input().move(from + Vec2{0, 40});
        input().move(from + end);
        input().release(from + end);
        wait(2);
        EXPECT_TRUE(find<LevelSelectionScreen>()) << end.y;
    }
}

TEST_F(LevelSelectionTest, ReachedLevelsShowTheirScoreAndStars) {
    const std::pair<int, const char*> scores[] = {{7, "stars_gray.png"},     {8, "stars_1yellow.png"},
                                                  {15, "stars_1yellow.png"}, {16, "stars_2yellow.png"},
                                                  {23, "stars_2yellow.png"}, {25, "stars_3yellow.png"}};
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
    settings().setBool("issolar60", true);
    settings().setInt("solar80", 20);
    openReady(Space::Solar);
    EXPECT_EQ(scoreOn(60), "20/25");
}

TEST_F(LevelSelectionTest, BackLeadsToTheStarMapAndShopToTheStore) {
    openReady(Space::Void);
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

    tap(button(5));
    wait(0.5f);
    tap(button(40));
    wait(0.5f);
    EXPECT_TRUE(find<LoadingScene>());
    EXPECT_EQ(Utils::GetSelectedLevel(), 40);
}

} // namespace
} // namespace game
