// The first levels of The Void, where a new player learns the game: power-ups that do what they promise there, a hero
// that never spins up, and beams and a camera that end a run as the level's rules say.

#include "objects/Asteroid.h"
#include "objects/BubbleTrap.h"
#include "objects/Radiation.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using EarlyVoid = LevelTest;

TEST_F(EarlyVoid, AMagnetSpentInThePanOfLevel3WaitsForPlay) {
    openLevel(3);
    tick();
    Utils::setClickedItemType(PowerUp::Magnet);
    wait(1);
    EXPECT_FALSE(level().powerUps.magnet.isRunning());
    level().opening.skip();
    tick();
    EXPECT_TRUE(level().powerUps.magnet.isRunning());
}

TEST_F(EarlyVoid, AShieldKeepsOffATrapInLevel10) {
    play(10).powerUps.grant(PowerUp::Shield);
    const BubbleTrap& trap = *find<BubbleTrap>();
    trap.moveBodyTo({760, 1100});
    launch({760, 750}, {0, 5});
    tick();
    ASSERT_TRUE(level().shield.isUp());
    EXPECT_GT(ticksUntil([] { return !level().shield.isUp(); }), 0);
    wait(0.4f);
    EXPECT_FALSE(trap.getTrappedState());
}

TEST_F(EarlyVoid, TheHerosSpinNeverBuildsUpOnAFlippingAsteroid) {
    const auto spinAfterHolding = [this](std::size_t index) {
        Level& level = play(11);
        launch({900, 300});
        level.gravity.tap(level.gravity.wells()[index].asteroid->position());
        tick(10);
        return std::abs(level.hero.body->GetAngularVelocity());
    };
    EXPECT_LE(spinAfterHolding(4), 100);
    EXPECT_GT(spinAfterHolding(3), 100);
}

TEST_F(EarlyVoid, AShieldSavesFromTheUpperBeamOfLevel15AndLeavesTheShipAsItWas) {
    for (const bool upper : {false, true}) {
        Level& level = play(15);
        const Size ship = level.hero.size();
        level.shield.ActivateBubble();
        launch(findAll<Radiation>()[upper ? 1 : 0]->position() - Vec2{0, 30});
        wait(0.8f);
        EXPECT_EQ(state(), upper ? RunState::Playing : RunState::Lost);
        EXPECT_FALSE(level.shield.isUp());
        EXPECT_EQ(level.hero.isVisible(), upper);
        EXPECT_EQ(level.hero.size(), ship);
    }
}

TEST_F(EarlyVoid, ABeamLevelStopsItsWorldAfterTheLossesItsRulesName) {
    struct Case {
        int level;
        bool burnt; ///< Otherwise the hero strays out of the play area.
        bool asteroidsTurnOn;
    };
    for (const Case& lost : {Case{14, true, false}, Case{14, false, false}, Case{12, true, true},
                             Case{12, false, false}, Case{15, false, true}, Case{20, true, true}}) {
        Level& level = play(lost.level);
        launch(lost.burnt ? findAll<Radiation>().front()->position() : Vec2{-300, 300});
        wait(0.2f);
        ASSERT_EQ(state(), RunState::Lost) << lost.level;
        const Asteroid& asteroid = *level.gravity.wells().front().asteroid;
        const float before = asteroid.rotation();
        wait(0.5f);
        EXPECT_EQ(asteroid.rotation() != before, lost.asteroidsTurnOn) << lost.level << (lost.burnt ? " burnt" : "");
    }
}

TEST_F(EarlyVoid, OnlyLevel15sCameraCatchesUpWithAHeroThatHasStrayed) {
    // The hero leaves the screen while climbing fast, so the camera's first move overshoots it; once the run is lost,
    // a camera that still follows comes back to it, and one that rests stays at the top of the level.
    const float centred = 1440 / 2 - 2010;
    const float top = 1440 - 2910 - 30;
    for (const int number : {14, 15}) {
        Level& level = play(number);
        launch({-300, 2000}, {0, 20});
        wait(2.5f);
        ASSERT_EQ(state(), RunState::Lost) << number;
        EXPECT_NEAR(level.stage.y(), number == 15 ? centred : top, 20) << number;
    }
}

TEST_F(EarlyVoid, AnAsteroidHeldInLevel20DrainsOnAfterTheBurst) {
    Level& level = play(20);
    level.gravity.tap(level.gravity.wells().front().asteroid->position());
    launch(find<Radiation>()->position());
    wait(0.2f);
    ASSERT_EQ(state(), RunState::Lost);
    const int before = level.energy.remaining();
    wait(1);
    EXPECT_EQ(level.energy.remaining(), before - 4);
}

} // namespace
} // namespace game
