// The way from the star map into a level: a tap opens a space and a drag does not, every selection, replay and next
// opens its own level, and a level that is not there falls back to the map saying so on the screen.

#include "app/Keys.h"
#include "engine/scene/Label.h"
#include "hud/LevelOrder.h"
#include "screens/LoadingScene.h"
#include "screens/ScrollMenu.h"
#include "screens/StarMap.h"
#include "selection/LevelSelectionScreen.h"
#include "support/EveryLevel.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using StarMapTest = GameTest;
using LoadingTest = GameTest;
using PanelButtonsTest = LevelTest;

// Each pass starts from a fresh game with the volume at zero, so the volume of 1 can come only
// from opening the map. With music off nothing may play and the volume must stay at 0.
TEST_F(StarMapTest, MusicIsHeardAgainAfterAClearedLevelUnlessItIsOff) {
    for (const bool on : {true, false}) {
        restart();
        settings().setBool(keys::music, on);
        audio().setMusicVolume(0);
        open<StarMap>();
        EXPECT_EQ(audio().isMusicPlaying(), on);
        EXPECT_EQ(audio().musicVolume(), on ? 1 : 0);
    }
}

TEST_F(StarMapTest, ATapOpensASpaceAndADragDoesNot) {
    // The slip a tap may have is measured along each axis, not as a distance: {4, 4} is about 5.7
    // points away and still opens, while 5.1 along x alone does not. A slip of exactly 5 still
    // counts as a tap.
    const std::pair<Vec2, bool> slips[] = {
        {{0, 0}, true}, {{5, 0}, true}, {{4, 4}, true}, {{-5.1f, 0}, false}, {{0, -60}, false}};
    for (const auto& [slip, opens] : slips) {
        open<StarMap>();
        const Vec2 at = find<ScrollMenu>()->position();
        input().press(at);
        input().move(at + slip);
        input().release(at + slip);
        tick(2);
        EXPECT_EQ(find<LevelSelectionScreen>() != nullptr, opens) << slip.x << ", " << slip.y;
    }
}

// Every way back builds the map anew, and it opens at its bottom, where the first space lies.
TEST_F(StarMapTest, OpensAtItsBottomAgainAfterThePlayerScrolledUpAndCameBack) {
    // Takes the space's place among the map's menus, counted from 0, and asks whether the middle
    // of its first button is on the screen.
    const auto inView = [](int space) {
        const MenuItem& item = *findAll<MenuItem>(findAll<ScrollMenu>().at(space)).front();
        return view().visibleArea().contains(sim::middleOf(item));
    };
    open<StarMap>();
    input().wheel(2000);
    // Without this check the test would also pass on a map that the wheel never moved.
    ASSERT_TRUE(inView(2) && !inView(0));
    tap(*findAll<MenuItem>(findAll<ScrollMenu>().at(2)).front());
    tick(17);
    ASSERT_TRUE(find<LevelSelectionScreen>());
    input().tap({160, 230});
    ASSERT_TRUE(find<StarMap>());
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(2));
}

/// The global number of the running level; 0 on any other screen.
int runningLevel() {
    // The running scene itself must be the level; a missing scene gives 0 too, as the cast of a
    // null pointer is null.
    const auto* level = dynamic_cast<const Level*>(director().scene());
    return level ? level->number() : 0;
}

// Leaves the choice where LoadingScene::selectedLevel() looks for it and opens nothing, so it must
// come before the loading screen is opened.
void select(int space, int number) {
    Utils::SetSelectedSpace(space);
    Utils::SetSelectedLevel(number);
}

TEST_F(LoadingTest, TurnsEverySelectionIntoItsLevel) {
    // Each run maps its numbers in step onto global ones: space 4, number 30 gives 92 + 30 - 22 =
    // 100. Number 21 of space 4 falls between two runs and space 3 has none, so neither has a
    // level, while 60 and 80 of space 4 both lead to 230.
    constexpr struct {
        int space, first, last, firstLevel;
    } runs[] = {{1, 1, 40, 1},   {2, 1, 30, 41},   {2, 31, 50, 150}, {4, 1, 20, 71},
                {4, 22, 59, 92}, {4, 60, 60, 230}, {4, 61, 79, 171}, {4, 80, 80, 230}};
    // Both ranges reach past the ends of the table, so the numbers just outside each run are tried
    // as well.
    for (int space = 0; space <= 5; ++space) {
        for (int number = -1; number <= 81; ++number) {
            SCOPED_TRACE(testing::Message() << space << "/" << number);
            std::optional<int> expected;
            for (const auto& run : runs)
                if (run.space == space && number >= run.first && number <= run.last)
                    expected = run.firstLevel + number - run.first;
            select(space, number);
            EXPECT_EQ(LoadingScene::selectedLevel(), expected);
            if (!expected)
                continue;
            open<LoadingScene>();
            wait(5.1f);
            EXPECT_EQ(runningLevel(), *expected);
        }
    }
}

TEST_F(PanelButtonsTest, ReplayAndNextOpenTheRightLevelFromEveryLevel) {
    // Brings up the panel of a cleared level on whichever level is running and gives it a second
    // to arrive. It is looked up anew at each call, because each play() starts another level.
    const auto clearedPanel = [] {
        find<Level>()->hud.ShowLevelComplete(0);
        wait(1);
        return find<Panel>();
    };
    for (const int number : everyLevel()) {
        SCOPED_TRACE(number);
        // Other levels take their class name straight from the number, as 41 gives "Level41".
        const std::map<int, std::string> oddNames{{1, "HelloWorld"}, {40, "Level040"}, {230, "EndLevel"}};
        EXPECT_EQ(classOfLevel(number),
                  oddNames.contains(number) ? oddNames.at(number) : "Level" + std::to_string(number));

        // Level 1099 gives its own number as 109, so both the replay and the way onward are judged
        // by 109.
        const int reported = number == 1099 ? 109 : number;
        play(number);
        tap(clearedPanel()->replayButton());
        wait(0.6f);
        // Replay leads to the same number, so the number alone could not tell the new level from
        // the cleared one still standing. The missing panel does.
        ASSERT_FALSE(panelShows());
        EXPECT_EQ(runningLevel(), reported);

        play(number);
        tap(clearedPanel()->onwardButton());
        tick();
        // Three outcomes are told apart: the map, another level, or any other kind of destination,
        // after which the level's own number is still expected.
        const Destination next = destinationAfter(reported);
        if (next.kind == Destination::Kind::StarMap)
            EXPECT_TRUE(find<StarMap>());
        else
            EXPECT_EQ(runningLevel(), next.kind == Destination::Kind::Level ? next.level : number);
    }
}

TEST_F(LoadingTest, OpensTheLevelAfterItsWait) {
    select(2, 1);
    open<LoadingScene>();
    // The two waits close in on five seconds from both sides: still loading at 4.9, in the level
    // by 5.1.
    wait(4.9f);
    EXPECT_TRUE(find<LoadingScene>());
    wait(0.2f);
    ASSERT_TRUE(find<Level>());
    EXPECT_EQ(find<Level>()->number(), 41);
}

TEST_F(LoadingTest, FallsBackToTheStarMapWhereThereIsNoLevel) {
    // In turn: no space at all, the gap in space 4, a space without levels, and a number below the
    // first.
    for (const auto& [space, number] : {std::pair{0, 1}, {4, 21}, {3, 1}, {1, -1}}) {
        select(space, number);
        open<LoadingScene>();
        // Leaving a level passes here on the way to the map; any other selection without a level is told so.
        EXPECT_EQ(find<Label>() != nullptr, space != 0) << space << "/" << number;
        wait(5.1f);
        EXPECT_TRUE(find<StarMap>()) << space << "/" << number;
    }
}

TEST_F(LoadingTest, SaysWhollyOnTheScreenThatThereIsNoLevel) {
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}}) {
        restart(frame);
        select(4, 21);
        open<LoadingScene>();
        const Label* words = find<Label>();
        ASSERT_TRUE(words);
        const Rect box = words->toScene().bounds({{}, words->size()});
        // Two opposite corners are enough, since both the box and the visible area are upright
        // rectangles.
        EXPECT_TRUE(view().visibleArea().contains(box.origin) &&
                    view().visibleArea().contains({box.right(), box.top()}))
            << frame.width << "x" << frame.height;
    }
}

} // namespace
} // namespace game
