// The card that opens each level: every level has its own in every theme, it shows its words and then clears the
// screen, and the level under it is ready to show, on time even after the first lesson.

#include "hud/InitLevelHudLayer.h"

#include "app/Navigation.h"
#include "support/GameTest.h"
#include "tutorial/FirstTutorial.h"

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

// So that frames filled on the processor can go to the size that the level needs before its first frame is due.
TEST_F(InitLevelHudLayerTest, TheLevelUnderTheCardIsForeseenToShowJustBeforeItDoes) {
    open<Layer>().add<InitLevelHudLayer>(41).setPosition(view().visibleArea().centre());
    // A few ticks either side of a quarter second before the card goes, and of the end of its background's fade.
    wait(2.1f);
    EXPECT_FALSE(director().uncoversSoon());
    wait(0.1f);
    EXPECT_TRUE(director().uncoversSoon());
    wait(0.75f);
    EXPECT_TRUE(director().uncoversSoon()) << "while the card's background fades";
    wait(0.1f);
    EXPECT_FALSE(director().uncoversSoon()) << "the level shows";
    // A scene that replaces the level before its card goes has nothing of that to show.
    open<Layer>().add<InitLevelHudLayer>(41);
    wait(2.3f);
    open<Layer>();
    EXPECT_FALSE(director().uncoversSoon());
}

// The first level's sky stays bare for a while after its lesson, and this holds that wait to the titles' own timing.
TEST_F(InitLevelHudLayerTest, TheFirstLevelsTitleIsInPlaceAsSoonAsItsSlideAllowsAfterTheLesson) {
    ASSERT_TRUE(openLevel(1));
    wait(1);
    tap(find<FirstTutorial>()->okButton());
    const auto titleInPlace = [] {
        return std::ranges::any_of(findAll<Sprite>(), [](const Sprite* sprite) {
            return sprite->frame().texture == assets().picture("thevoidtxt.png").texture &&
                   sprite->position() == Vec2{view().visibleArea().left() - 40, 45};
        });
    };
    int ticks = 0;
    for (; !titleInPlace() && ticks < ticksIn(5); ++ticks)
        tick();
    // The lesson's OK is heard on the next tick; then the title waits 0.7 s and slides in for 0.5 s.
    EXPECT_EQ(ticks, 1 + ticksIn(0.7f) + ticksIn(0.5f));
}

} // namespace
} // namespace game
