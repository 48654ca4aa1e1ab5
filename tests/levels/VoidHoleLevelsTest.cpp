#include "app/Keys.h"
#include "play/mechanics/Beam.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using VoidHoleLevels = LevelTest;

TEST_F(VoidHoleLevels, ATapAfterALossDoesNotStartTheLevelAgain) {
    for (const int number : {32, 36, 38, 40}) {
        play(number);
        launch({-90, 2000}, {-10, 0});
        ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }), 0) << number;

        playedEffects.clear();
        input().tap({480, 700});
        tick(2);
        EXPECT_EQ(state(), RunState::Lost) << number;
        EXPECT_EQ(std::ranges::count(playedEffects, "opensound.ogg"), 0) << number;
        EXPECT_GT(ticksUntil(panelShows), 0) << number;
    }
}

TEST_F(VoidHoleLevels, AShieldedHeroSurvivesABeamAndStillLooksLikeItself) {
    play(33).powerUps.grant(PowerUp::Shield);
    tick(2);
    const Size ship = level().hero.size();

    launch({100, level().h / 2 + 200});
    tick(3);
    EXPECT_FALSE(level().shield.isUp());
    launch({480, 700});
    wait(1.5f);
    EXPECT_EQ(state(), RunState::Playing);
    EXPECT_TRUE(level().hero.isVisible());
    EXPECT_EQ(level().hero.size(), ship);
}

TEST_F(VoidHoleLevels, TheTurningBeamOf37WhirlsDuringThePanAndSlowsForPlay) {
    ASSERT_TRUE(openLevel(37));
    wait(1);
    const Node& beam = *find<Radiation>();
    const auto turnInASecond = [&] {
        const float before = beam.rotation();
        wait(1);
        return beam.rotation() - before;
    };
    EXPECT_NEAR(turnInASecond(), 1200, 1);
    level().opening.skip();
    tick();
    EXPECT_NEAR(turnInASecond(), -37.5f, 0.1f);
}

TEST_F(VoidHoleLevels, Clearing40MarksTurbulentSpaceAsReached) {
    settings().setBool(keys::turbulentReached, false);
    play(40);
    launch({480, level().exitY() - 300}, {0, 10});
    ASSERT_GT(ticksUntil(panelShows), 0);
    EXPECT_TRUE(settings().getBool(keys::turbulentReached));
}

} // namespace
} // namespace game
