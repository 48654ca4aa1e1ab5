// The panels laid over a level: replay opens every level and leaves the panel up where there is none, and help keeps
// every touch from the level until OK.

#include "engine/input/MenuItem.h"
#include "levels/Catalogue.h"
#include "screens/GameoverLayer.h"
#include "screens/HelpLayer.h"
#include "screens/MainScreen.h"
#include "support/GameTest.h"

namespace game {
namespace {

class OverlaysTest : public GameTest {
protected:
    void tapReplay(int level) {
        open<Layer>().add<GameoverLayer>(GameoverLayer::Theme::Red, level);
        tap(*findAll<MenuItem>().back());
    }
};

TEST_F(OverlaysTest, ReplayOpensEveryLevel) {
    for (const auto& [number, entry] : Catalogue::entries()) {
        if (number == 130) // this panel's number for the final level
            continue;
        tapReplay(number == LevelId::finalLevel ? 130 : number);
        const Level* level = find<Level>();
        ASSERT_TRUE(level) << entry.className;
        EXPECT_EQ(level->number(), entry.make()->number());
    }
}

TEST_F(OverlaysTest, ReplayOfNoLevelLeavesThePanelUp) {
    tapReplay(91);
    EXPECT_TRUE(find<GameoverLayer>());
}

TEST_F(OverlaysTest, HelpKeepsEveryTouchUntilOk) {
    restart({768, 1024}); // the window's lower edge is cut off here
    for (const int number : {0, 1, 2, 3, 4, 5}) {
        open<MainScreen>().add<HelpLayer>(number);
        input().tap({480, 680}); // on the play button beneath
        wait(0.5f);
        ASSERT_TRUE(find<HelpLayer>()) << number;
        input().tap({100, 230});
        EXPECT_FALSE(find<HelpLayer>());
    }
}

} // namespace
} // namespace game
