/*
 * Plays single levels between 150 and 163 for the rule that sets each apart: which asteroids
 * refuse a teleport, a field that leaves the hero's speed alone, a drag armed from the start, and
 * a panel that follows every loss after the same delay. Each test opens its level with play, puts
 * the hero in place with launch where it needs one, then advances the clock before it reads the
 * outcome.
 */
#include "support/LevelTest.h"

namespace game {
namespace {

using DeepTurbulentLevels = LevelTest;

TEST_F(DeepTurbulentLevels, OnlyTheFirstThreeAsteroidsBlockATeleport) {
    const Gravity& gravity = play(150).gravity;
    EXPECT_TRUE(gravity.blocksTeleport(gravity.wells()[2].asteroid->position()));
    EXPECT_FALSE(gravity.blocksTeleport(gravity.wells()[3].asteroid->position()));
}

TEST_F(DeepTurbulentLevels, OneFieldIsOnlyScenery) {
    // A working field leaves 0.97 of the speed after one tick, so 2 becomes 1.94 in level 153 and
    // stays 2 in 152.
    for (const auto& [number, speedLeft] : {std::pair{152, 2.0f}, {153, 2 * 0.97f}}) {
        const Level& level = play(number);
        launch({level.w / 2, level.h + 300}, {0, 2});
        tick();
        EXPECT_FLOAT_EQ(level.hero.body->GetLinearVelocity().y, speedLeft) << number;
    }
}

TEST_F(DeepTurbulentLevels, OneLevelGivesTheDragForFree) {
    EXPECT_TRUE(play(162).powerUps.isDragArmed());
    EXPECT_FALSE(play(163).powerUps.isDragArmed());
}

TEST_F(DeepTurbulentLevels, EveryDeadlyThingBringsThePanelOnTime) {
    const float w = play(159).w;
    const float h = level().h;
    const std::pair<const char*, Vec2> places[] = {{"lower sun", {w / 2 - 280, h / 2 + 100}},
                                                   {"upper sun", {w / 2 + 280, h + 200}},
                                                   {"beam", {w / 2 + 250, h + 2800}},
                                                   {"planet", {w + 90, h + 1600}}};
    for (const auto& [name, at] : places) {
        SCOPED_TRACE(name);
        play(159);
        launch(at);
        ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 10), 0);
        EXPECT_NEAR(ticksUntil(panelShows), ticksIn(2.2f), 1);
    }
}

} // namespace
} // namespace game
