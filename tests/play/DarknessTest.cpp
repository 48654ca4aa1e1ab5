// The darkness that falls over a dark level: it waits for play, takes its time to fall, is pushed back once by each
// light, and lifts in the exit's pull, or in the first dark level only on clearing it.

#include "play/mechanics/Darkness.h"

#include "support/LevelTest.h"

namespace game {
namespace {

struct DarknessTest : LevelTest {
    static float darkness() { return find<DarkSpace>()->opacity(); }
};

TEST_F(DarknessTest, WaitsForPlayAndThenTakesTwentyOneSeconds) {
    openLevel(131);
    wait(3);
    EXPECT_EQ(darkness(), 0);
    level().opening.skip();
    EXPECT_NEAR(ticksUntil([] { return darkness() == 255; }, ticksIn(30)), 1275, 2);
}

TEST_F(DarknessTest, EachLightPushesItBackOnceAndNeverBelowClear) {
    const Vec2 first{200, 600};
    const Vec2 second{700, 600};
    fixture([&](Level& level) { level.place<Darkness>({.lights = {first, second}}); });
    tick(100);
    launch(first);
    tick();
    EXPECT_EQ(darkness(), 0);
    tick(1000);
    EXPECT_NEAR(darkness(), 200, 0.5f);
    launch(second);
    tick();
    EXPECT_NEAR(darkness(), 105, 0.5f);
}

TEST_F(DarknessTest, LiftsInTheExitsPullButInTheFirstDarkLevelOnlyOnClearing) {
    for (const int number : {130, 131}) {
        const Level& level = play(number);
        wait(5);
        launch(level.exitGate()->position() - Vec2{0, 300});
        tick(2);
        EXPECT_EQ(darkness() == 0, number == 131);
        ticksUntil([] { return state() == RunState::Cleared; });
        EXPECT_EQ(darkness(), 0) << number;
    }
}

} // namespace
} // namespace game
