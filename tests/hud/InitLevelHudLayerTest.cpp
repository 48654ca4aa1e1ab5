#include "hud/InitLevelHudLayer.h"

#include "support/GameTest.h"

#include <algorithm>

namespace game {
namespace {

using InitLevelHudLayerTest = GameTest;

// The fixture fails the test if a card is missing from its space's sheet.
TEST_F(InitLevelHudLayerTest, EveryLevelHasItsCardAndMarksItselfWhateverThemeIsStored) {
    for (int level = 1; level <= LevelId::finalLevel; ++level) {
        if (const auto id = LevelId::fromGlobal(level)) {
            settings().setBool(id->reachedKey(), false);
            open<InitLevelHudLayer>(level);
            EXPECT_TRUE(settings().getBool(id->reachedKey())) << level;
        }
    }
}

TEST_F(InitLevelHudLayerTest, ShowsItsWordsAndThenClearsTheScreen) {
    open<Layer>().add<InitLevelHudLayer>(41).setPosition(view().visibleArea().centre());
    const auto showing = [] {
        return std::ranges::count_if(findAll<Sprite>(), [](const Sprite* sprite) {
            return sprite->opacity() > 0 &&
                   sprite->toScene().bounds({{}, sprite->size()}).intersects(view().visibleArea());
        });
    };
    EXPECT_EQ(showing(), 1);
    wait(2);
    EXPECT_EQ(showing(), 3);
    wait(1.1f);
    EXPECT_EQ(showing(), 0);
}

} // namespace
} // namespace game
