#include "app/Keys.h"
#include "levels/Catalogue.h"
#include "screens/LoadingScene.h"
#include "screens/ScrollMenu.h"
#include "screens/StarMap.h"
#include "selection/LevelSelectionScreen.h"
#include "support/GameTest.h"

namespace game {
namespace {

using StarMapTest = GameTest;
using LoadingTest = GameTest;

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

void select(int space, int number) {
    Utils::SetSelectedSpace(space);
    Utils::SetSelectedLevel(number);
}

TEST_F(LoadingTest, TurnsASelectionIntoALevel) {
    constexpr int none = -1;
    constexpr int rows[][3] = {{1, 40, 40}, {1, 41, none}, {2, 30, 70},  {2, 31, 150}, {2, 51, none}, {4, 20, 90},
                               {4, 22, 92}, {4, 60, 230},  {4, 61, 171}, {4, 80, 230}, {4, 81, none}, {1, 0, none}};
    for (const auto& [space, number, level] : rows) {
        select(space, number);
        EXPECT_EQ(LoadingScene::selectedLevel().value_or(none), level) << space << "/" << number;
    }
}

TEST_F(LoadingTest, OpensTheLevelAfterItsWait) {
    select(2, 1);
    open<LoadingScene>();
    wait(4.9f);
    EXPECT_TRUE(find<LoadingScene>());
    wait(0.2f);
    ASSERT_TRUE(find<Level>());
    EXPECT_EQ(find<Level>()->number(), 41);
}

TEST_F(LoadingTest, FallsBackToTheStarMapWhereThereIsNoLevel) {
    for (const auto& [space, number] : {std::pair{0, 1}, {4, 21}, {3, 1}, {1, -1}}) {
        select(space, number);
        open<LoadingScene>();
        wait(5.1f);
        EXPECT_TRUE(find<StarMap>()) << space << "/" << number;
    }
}

} // namespace
} // namespace game
