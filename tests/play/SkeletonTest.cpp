// What every level is built on: asteroids that pull while held and their energy, power-ups, scores stored only when
// better, a run that ends once, and the pan and cameras that show the way to the exit on every screen.

#include "app/Keys.h"
#include "app/Player.h"
#include "objects/Gate.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/OneOff.h"
#include "support/LevelTest.h"

namespace game {
namespace {

constexpr Vec2 rock{300, 700};
constexpr Vec2 otherRock{700, 1200};

struct Skeleton : LevelTest {
    // The choice is kept in a static of Utils, and the two ticks give the level time to take it
    // up.
    static void spend(PowerUp powerUp) {
        Utils::setClickedItemType(powerUp);
        tick(2);
    }
    static void flyIntoExit() {
        launch({480, level().exitY() - 100}, {0, 10});
        ticksUntil([] { return level().ending.isOver(); });
    }
    static float speed() { return level().hero.body->GetLinearVelocity().Length(); }
};

// The hero waits 400 points to the right, out of the plain reach, so holding the asteroid does
// nothing until double gravity extends it. The pull then points left, hence the negative speed. A
// second tap lets go, and the speed must stay exactly as it was.
TEST_F(Skeleton, AnAsteroidPullsWhileHeldAndWithinReach) {
    fixture([](Level& l) { l.addAsteroid({.at = rock, .reach = 3}); });
    launch(rock + Vec2{400, 0});
    tapStage(rock);
    tick(10);
    EXPECT_EQ(speed(), 0);

    spend(PowerUp::DoubleGravity);
    tick(10);
    EXPECT_LT(level().hero.body->GetLinearVelocity().x, 0);

    tapStage(rock);
    tick();
    const float released = speed();
    tick(5);
    EXPECT_EQ(speed(), released);
}

// Fifteen held ticks fall short of the first period of 20 and cost nothing. The count carries over
// to the period of 4, so the next nine ticks cost three units, 100 to 97; a count begun afresh
// would cost two. A test for the exact period would miss it, as 15 is already past 4. The last
// 1000 ticks outlast the 388 that 97 units need, and the energy must stop at 0.
TEST_F(Skeleton, EnergyGoesOnDrainingAfterAChangeToAShorterPeriodUntilItIsGone) {
    fixture([](Level& l) {
        l.addAsteroid({.at = rock, .drain = 20, .force = 0});
        l.addAsteroid({.at = otherRock, .drain = 4, .force = 0});
    });
    tapStage(rock);
    tick(15);
    tapStage(otherRock);
    tick(9);
    EXPECT_EQ(level().energy.remaining(), 97);
    tick(1000);
    EXPECT_EQ(level().energy.remaining(), 0);
}

TEST_F(Skeleton, BoughtUnlimitedGravityHoldsInItsOwnSpaceOnly) {
    settings().setBool(unlimitedGravityKey(Space::Solar), true);
    EXPECT_TRUE(fixture({}, solarRules()).energy.unlimited);
    EXPECT_FALSE(fixture({}, voidRules()).energy.unlimited);
}

TEST_F(Skeleton, BelowAQuarterOfItsEnergyAHeldAsteroidWarnsEachSecondUntilThePowerGoesDown) {
    settings().setBool(keys::sound, true);
    fixture([](Level& l) { l.addAsteroid({.at = rock, .drain = 6, .force = 0}); });
    tapStage(rock);
    // 25 is not yet below a quarter, so the warnings are still to come. From 100 at 6 ticks a unit
    // this takes about 450 ticks, well within the limit of 1000; -1 would mean that it was not
    // reached.
    ASSERT_NE(ticksUntil([] { return level().energy.remaining() == 25; }, 1000), -1);
    // Forgets what was played before, so that each check hears its own span alone.
    const auto heard = [this](float seconds) {
        playedEffects.clear();
        wait(seconds);
        return playedEffects;
    };
    const std::vector<std::string> warning{"gravitylessthan25precent.ogg"};
    EXPECT_EQ(heard(1.05f), warning);

    tapStage(rock);
    EXPECT_TRUE(heard(1).empty());
    tapStage(rock);
    ticksUntil([] { return level().energy.remaining() == 0; });
    // Three seconds would hold several warnings if they went on at zero, and the power-down sound
    // must come just once.
    EXPECT_EQ(heard(3), std::vector<std::string>{"shippowerdown.ogg"});
}

// A gold coin scores 5. Two of them store and pay 10, one alone changes nothing, and three store
// 15 but pay just the 5 by which they beat the old score, so the balance is 15 and not 25.
TEST_F(Skeleton, OnlyAnImprovementIsStoredAndPaid) {
    const auto clearWith = [this](int goldCoins) {
        fixture([=](Level& l) {
            for (int i = 0; i < goldCoins; ++i)
                l.coins.add(Coin::Kind::Gold, {480, l.exitY() - 90});
        });
        flyIntoExit();
        EXPECT_EQ(state(), RunState::Cleared);
        return std::pair(settings().getInt("thevoid2"), coinBalance());
    };
    EXPECT_EQ(clearWith(2), std::pair(10, 10));
    EXPECT_EQ(clearWith(1), std::pair(10, 10));
    EXPECT_EQ(clearWith(3), std::pair(15, 15));
}

// The mine stands on the hero's way, 300 points before the coin, so a wreck that flew on at its
// old speed would reach both the coin and the exit within the five seconds.
TEST_F(Skeleton, ADestroyedHeroTakesNoCoinAndReachesNoExit) {
    fixture([](Level& l) {
        l.place<Mine>({.at = {480, l.exitY() - 400}});
        l.coins.add(Coin::Kind::Gold, {480, l.exitY() - 100});
    });
    launch({480, level().exitY() - 700}, {0, 30});
    wait(5);
    EXPECT_EQ(state(), RunState::Lost);
    EXPECT_EQ(level().coins.score(), 0);
}

TEST_F(Skeleton, AClearedRunCannotBeLost) {
    fixture();
    flyIntoExit();
    Utils::SetHasZibDestroyed(true);
    wait(5);
    EXPECT_EQ(state(), RunState::Cleared);
}

// Both requests are left in statics before the level exists; a new level must drop them, or it
// would begin with a lost hero or a raised shield.
TEST_F(Skeleton, NothingLeftByAnEarlierLevelActs) {
    Utils::SetHasZibDestroyed(true);
    Utils::setClickedItemType(PowerUp::Shield);
    fixture();
    tick(5);
    EXPECT_EQ(state(), RunState::Playing);
    EXPECT_FALSE(level().shield.isUp());
}

TEST_F(Skeleton, AShieldRaisedDuringAPopStaysUp) {
    zibshield& shield = fixture().shield;
    spend(PowerUp::Shield);
    shield.popBubble();
    tick(10);
    // Ten ticks into the pop, so its end would still come during the next second and must not take
    // down the new shield, neither its picture nor its body.
    spend(PowerUp::Shield);
    wait(1);
    EXPECT_TRUE(shield.isUp());
    EXPECT_TRUE(shield.body->IsEnabled());
    EXPECT_LT(distance(shield.position(), level().hero.position()), 2);
}

TEST_F(Skeleton, ATravellingAsteroidCarriesItsBodyAlongItsLineAndBack) {
    const Vec2 home{300, 800};
    Asteroid* asteroid = nullptr;
    fixture([&](Level& l) { asteroid = &l.addAsteroid({.at = home, .route = shuttleAlong(home, 165, 660, 6)}); });
    // Read from the body, because a route that moved the picture alone would leave the physics at
    // home.
    const auto place = [&] { return toPoints(asteroid->body->GetPosition()); };

    wait(6);
    EXPECT_LT(distance(place(), {660, 800 + std::tan(radians(165.0f)) * 360}), 1); // about (660, 703.5)
    EXPECT_LT(distance(place(), asteroid->position()), 1);
    wait(6);
    EXPECT_LT(distance(place(), home), 1);
}

TEST_F(Skeleton, TeleportGoesAnywhereButOntoAnAsteroid) {
    fixture([](Level& l) { l.addAsteroid({.at = rock, .force = 0}); });
    spend(PowerUp::Teleport);
    tapStage(rock);
    wait(1);
    EXPECT_LT(level().hero.y(), 200);

    // The refused tap did not use up the teleport, so this one works without spending another.
    tapStage({700, 600});
    wait(1);
    EXPECT_LT(distance(level().hero.position(), {700, 600}), 1);
}

TEST_F(Skeleton, PausingDoesNotTeleport) {
    fixture();
    spend(PowerUp::Teleport);
    // Taps the pause button while the teleport waits for a target. Neither this tap nor the one
    // made during the pause may be taken for it, so the hero must still be near its start below
    // 200.
    input().tap({90, 1350});
    ASSERT_TRUE(director().isPaused());
    input().tap({700, 900});
    tap(find<Panel>()->onwardButton());
    wait(1);
    EXPECT_FALSE(director().isPaused());
    EXPECT_LT(level().hero.y(), 200);
}

TEST_F(Skeleton, ADraggedHeroStaysWhereItIsLetGo) {
    fixture();
    wait(1);
    spend(PowerUp::Drag);
    input().press(level().hero.position());
    input().move({200, 500});
    input().release({200, 500});
    wait(1);
    EXPECT_LT(distance(level().hero.position(), {200, 500}), 1);
}

TEST_F(Skeleton, TheMagnetFetchesNearCoinsForFifteenSeconds) {
    fixture([](Level& l) {
        l.coins.add(Coin::Kind::Gold, {480, 400});
        l.coins.add(Coin::Kind::Red, {480, 900});
    });
    spend(PowerUp::Magnet);
    wait(15);
    EXPECT_EQ(level().coins.score(), 5);
    // The red coin was out of the magnet's range from the start. Now it is 250 points away, and a
    // score still at 5 shows that the magnet has ended.
    launch({480, 650});
    wait(2);
    EXPECT_EQ(level().coins.score(), 5);

    // Its field has stopped, but what is left of it goes with the hero.
    const auto isField = [](const ParticleSystem* effect) {
        return effect->parent() == &level().stage && effect->z() == level().hero.z() - 1;
    };
    const std::vector<ParticleSystem*> effects = findAll<ParticleSystem>(&level().stage);
    const auto field = std::ranges::find_if(effects, isField);
    // Also guards the lines below, which would otherwise read past the end when no field is found.
    ASSERT_EQ(std::ranges::count_if(effects, isField), 1);
    EXPECT_FALSE((*field)->isActive());
    EXPECT_EQ((*field)->position(), level().hero.position());
}

// The hero touches both asteroids at once. Disabling its body in the first visit makes Box2D
// destroy the other contact too, so a walk that went on to it would use freed memory and count a
// second visit.
TEST_F(Skeleton, ContactsThatEndDuringTheWalkAreSkipped) {
    int visits = 0;
    fixture([&](Level& l) {
        l.addAsteroid({.at = {300, 700}});
        l.addAsteroid({.at = {660, 700}});
        l.place<OneOff>({.touching = [&](const Contact&) {
            ++visits;
            l.hero.body->SetEnabled(false);
        }});
    });
    launch({480, 700});
    tick(3);
    EXPECT_EQ(visits, 1);
}

TEST_F(Skeleton, ThePanRestsAtTheExitAndPlayBeginsWhenItIsDown) {
    // The Void 2's exit stands 1500 points above the top of the first screen: 0.5 s + 1535 / 500 s.
    openLevel(2);
    tick();
    const float start = level().stage.y();
    wait(0.45f);
    EXPECT_EQ(level().stage.y(), start);
    // Adds the first tick and the 0.45 s already waited, so that the sum covers the whole opening:
    // 0.5 s of rest and 3.07 s of travel, 3.57 s in all.
    const int ticks = 1 + ticksIn(0.45f) + ticksUntil([] { return state() == RunState::Playing; });
    EXPECT_NEAR(ticks * tickSeconds, 0.5f + 1535.0f / 500, tickSeconds);
    EXPECT_EQ(level().stage.y(), 0);
}

TEST_F(Skeleton, ATapSkipsThePanAndHoldsNothing) {
    openLevel(130);
    tick(10);
    EXPECT_EQ(level().stage.y(), -1230);
    // In play a tap on an asteroid switches its pull on, so this aims at one to show that the tap
    // that ends the pan does nothing else.
    tapStage(level().gravity.wells().back().asteroid->position());
    EXPECT_EQ(state(), RunState::Playing);
    EXPECT_FALSE(level().gravity.isOn());
    tick();
    EXPECT_EQ(level().stage.y(), 0);
}

TEST_F(Skeleton, BothCamerasFollowTheHeroAndStopAtTheExit) {
    for (const LevelRules& rules : {voidRules(), turbulentRules()}) {
        fixture({}, rules);
        wait(1);
        launch({480, 1500});
        wait(2);
        // The screen is 1440 high, so 720 keeps the hero in its middle.
        EXPECT_NEAR(level().stage.y(), 720 - 1500, 1);
        launch({100, 2400});
        wait(2);
        // Centring the hero at 2400 would take the stage to -1680; the camera stops at -1590
        // instead.
        EXPECT_NEAR(level().stage.y(), 1440 - 3000 - 30, 1);
    }
}

TEST_F(Skeleton, TheDirectCameraTrailsADraggedHeroButNotOnAFirstDragInSightOfTheExit) {
    for (const auto& [heroY, follows] : {std::pair{1500.0f, true}, {2300.0f, false}}) {
        Level& l = fixture({}, turbulentRules());
        wait(1);
        launch({480, heroY});
        spend(PowerUp::Drag);
        const float before = l.stage.y();
        // Input takes places on the screen, and the stage has scrolled, so the hero's place on the
        // stage must be converted first.
        const Vec2 onScreen = l.stage.toScene()(l.hero.position());
        input().press(onScreen);
        input().move(onScreen - Vec2{0, 200});
        tick(3);
        // Dragging down moves the view down, which raises the stage. After three ticks it has gone
        // less than 100 of the 200 points, so the camera trails the finger and does not jump.
        EXPECT_EQ(l.stage.y() > before, follows) << heroY;
        EXPECT_LT(l.stage.y(), before + 100);
        input().release(onScreen);
    }
}

TEST_F(Skeleton, TheFarSideOfASolarExitCoversItsGateOnEveryScreen) {
    // A tall phone shrinks both. The gate stays in the middle of what is seen; the far side stands by the right edge,
    // a little aside, but not so far that the two read apart.
    for (const auto& [frame, scale, aside] : {std::tuple{Size{960, 1440}, 1.0f, 0.0f},
                                              {Size{640, 1136}, 0.9f, 35.0f},
                                              {Size{768, 1024}, 1.0f, 0.0f},
                                              {Size{320, 480}, 1.0f, 0.0f}}) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        play(125);
        const Gate& exit = *level().exitGate();
        const GateSlice& slice = *find<GateSlice>();
        EXPECT_FLOAT_EQ(exit.x(), view().visibleArea().centre().x);
        EXPECT_FLOAT_EQ(exit.scaleX(), scale);
        EXPECT_FLOAT_EQ(slice.x(), view().visibleArea().right() / 2 + aside);
        // The two are placed by different rules, so it is their boxes, not their positions, that
        // must line up: within 3 points at the sides, and the far side exactly 1 point higher.
        const Rect gate = exit.boundingBox();
        const Rect farSide = slice.boundingBox();
        constexpr float apart = 3;
        EXPECT_NEAR(farSide.left(), gate.left(), apart);
        EXPECT_NEAR(farSide.right(), gate.right(), apart);
        EXPECT_FLOAT_EQ(farSide.centre().y, gate.centre().y + 1);
    }
}

TEST_F(Skeleton, EveryLevelShowsItsOwnCardAndMarksItselfReachedWhateverThemeWasStored) {
    for (const auto& [number, entry] : Catalogue::entries()) {
        SCOPED_TRACE(entry.className);
        // Entry 1099 shares the identity of level 109, and with it the key that marks it reached.
        const LevelId id = LevelId::fromGlobal(number == 1099 ? 109 : number).value();
        // Stores a theme that is wrong for this level and clears its mark, so that both checks
        // below can pass only through what the level itself sets.
        setSpaceTheme(id.space == Space::Void ? Space::Solar : Space::Void);
        settings().setBool(id.reachedKey(), false);
        assets().purge();
        play(number);
        wait(1.5f);
        EXPECT_EQ(spaceTheme(), id.space);
        EXPECT_TRUE(settings().getBool(id.reachedKey()));
    }
}

} // namespace
} // namespace game
