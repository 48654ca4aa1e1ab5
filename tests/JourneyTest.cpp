// A new player's first visit, from the comic to a purchase paid for by play, only by touching the screen: the way
// through the game must stay open, and what was bought must outlast a restart.

#include "Replay.h"
#include "app/Player.h"
#include "engine/scene/Label.h"
#include "screens/LoadingScene.h"
#include "screens/MainScreen.h"
#include "screens/ScrollMenu.h"
#include "screens/StarMap.h"
#include "screens/comic/zibComic.h"
#include "selection/LevelSelectionScreen.h"
#include "selection/MyCell.h"
#include "store/BuyItemsScene.h"
#include "store/QuorvaneStore.h"
#include "support/CheapestOffer.h"
#include "support/EveryLevel.h"
#include "support/LevelTest.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

constexpr Vec2 comicOk{100, 100};
constexpr Vec2 titlePlay{480, 720};
constexpr Vec2 mapShop{860, 160};

/// A new player's first visit. It only touches the screen and waits; everything else here is looking.
class JourneyTest : public LevelTest {
public:
    /// The game lets go of its save folder before that is removed.
    ~JourneyTest() override { restart(); }

protected:
    /// Starts the game as a new process would. The one before is cut off without a chance to save.
    void launch() {
        auto asLeft = std::make_unique<TemporaryFolder>();
        if (saves_)
            copy(saves_->path(), asLeft->path());
        restartEngine({960, 1440}, asLeft->path());
        saves_ = std::move(asLeft);
        AppDelegate().launch();
    }

    /// Waits for a screen, and then a moment more for it to settle.
    template <class T>
    static T& reach(float settleSeconds = 1.5f) {
        if (ticksUntil([] { return find<T>() != nullptr; }) < 0)
            throw std::runtime_error(std::string("never reached ") + typeid(T).name());
        wait(settleSeconds);
        return *find<T>();
    }

    static const MenuItem& buttonTagged(int tag) {
        for (const MenuItem* item : findAll<MenuItem>())
            if (item->tag() == tag)
                return *item;
        throw std::runtime_error("no button " + std::to_string(tag));
    }

    /// Drags the screen until the button is well within it, and taps it.
    static void scrollToAndTap(const MenuItem& item) {
        const Vec2 middle = view().visibleArea().centre();
        const auto offset = [&] { return middle.y - item.toScene()(item.size().centre()).y; };
        for (int drags = 0; drags < 20 && std::abs(offset()) > 450; ++drags) {
            const Vec2 to = middle + Vec2{0, std::copysign(400.0f, offset())};
            input().press(middle);
            input().move(to);
            wait(0.5f); // so that nothing glides on
            input().release(to);
            wait(0.5f);
        }
        ASSERT_LT(std::abs(offset()), middle.y);
        tap(item);
    }

    static MyCell& cell(int number) {
        for (MyCell* each : findAll<MyCell>())
            if (each->level().number == number)
                return *each;
        throw std::runtime_error("no such cell");
    }

    static void fromTitleToTheVoid() {
        reach<MainScreen>();
        input().tap(titlePlay);
        reach<StarMap>();
        scrollToAndTap(*findAll<MenuItem>(find<ScrollMenu>()).front());
        reach<LevelSelectionScreen>();
    }

    /// Follows the running level's recorded flight until its panel has settled, and returns the score.
    static int fly() {
        sim::Run run(level());
        const std::string file = TESTS_DIR "/flights/" + classOfLevel(level().number()) + ".txt";
        const sim::Verdict verdict = replay(run, sim::loadFlight(file));
        if (!verdict.cleared())
            throw std::runtime_error(file + " misses");
        reach<Panel>(5);
        return verdict.score;
    }

private:
    std::unique_ptr<TemporaryFolder> saves_;
};

TEST_F(JourneyTest, FromFirstLaunchToAPurchaseThatOutlastsARestart) {
    launch();
    reach<zibComic>();
    input().tap(comicOk);
    fromTitleToTheVoid();
    scrollToAndTap(buttonTagged(1));
    reach<LoadingScene>();
    reach<FirstTutorial>(0);
    ASSERT_EQ(level().number(), 1);

    // One level does not pay for anything, so play on until the coins do.
    std::vector<int> scores{fly()};
    int earned = scores.back();
    while (earned < cheapestPrice) {
        ASSERT_EQ(coinBalance(), earned);
        tap(find<Panel>()->onwardButton());
        ASSERT_EQ(level().number(), std::ssize(scores) + 1);
        earned += scores.emplace_back(fly());
    }

    tap(find<Panel>()->menuButton());
    reach<StarMap>();
    input().tap(mapShop);
    reach<QuorvaneStore>();
    EXPECT_EQ(find<Label>()->text(), std::to_string(earned));
    scrollToAndTap(buttonTagged(gravityPage));
    reach<BuyItemsScene>();
    scrollToAndTap(buttonTagged(cheapestOffer));

    launch();
    EXPECT_TRUE(find<MainScreen>()) << "the comic is for the first launch only";
    EXPECT_EQ(coinBalance(), earned - cheapestPrice);
    for (const PowerUp powerUp : allPowerUps)
        EXPECT_EQ(settings().getInt(counterKey(powerUp)), powerUp == PowerUp::DoubleGravity ? 1 : 0);

    fromTitleToTheVoid();
    constexpr const char* stars[] = {"stars_gray.png", "stars_1yellow.png", "stars_2yellow.png", "stars_3yellow.png"};
    int number = 1;
    for (const int score : scores) {
        SCOPED_TRACE(number);
        MyCell& played = cell(number++);
        ASSERT_EQ(findAll<Label>(&played).size(), 1u);
        EXPECT_EQ(findAll<Label>(&played).front()->text(), std::to_string(score) + "/25");
        EXPECT_EQ(findAll<Sprite>(&played).back()->frame().texture, assets().picture(stars[score / 8]).texture);
    }
    EXPECT_TRUE(findAll<Label>(&cell(number)).empty()) << "a level that was not reached shows no score";
}

} // namespace
} // namespace game
