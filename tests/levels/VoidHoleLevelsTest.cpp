// The Void's levels of black holes and beams: a shield that saves the hero and looks right, holes that refuse a
// teleport only where they should, worlds that stop as their rules say, and clearing level 40 opening Turbulent Space.

#include "app/Keys.h"
#include "app/Utils.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using VoidHoleLevels = LevelTest;

TEST_F(VoidHoleLevels, ATapAfterALossDoesNotStartTheLevelAgain) {
    for (const int number : {32, 36, 38, 40}) {
        play(number);
        // Already 90 points off the left side and moving further out, so the run is lost by
        // straying.
        launch({-90, 2000}, {-10, 0});
        ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }), 0) << number;

        // Emptied after the loss, so the count below covers only the tap and the two ticks after
        // it.
        playedEffects.clear();
        input().tap({480, 700});
        tick(2);
        EXPECT_EQ(state(), RunState::Lost) << number;
        EXPECT_EQ(std::ranges::count(playedEffects, "opensound.ogg"), 0) << number;
        // The tap must not cancel the panel that the loss has already set on its way.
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
    // Out of the beam at once, since the shield is spent and a second touch would burn the hero.
    // The wait then gives a delayed loss or a wrong look time to appear.
    launch({480, 700});
    wait(1.5f);
    EXPECT_EQ(state(), RunState::Playing);
    EXPECT_TRUE(level().hero.isVisible());
    EXPECT_EQ(level().hero.size(), ship);
}

TEST_F(VoidHoleLevels, ARaisedShieldTurnsAtItsLevelsPace) {
    struct Case {
        int number;
        float spin;
    };
    // Levels 23 and 32 turn at the common idle pace; the others set their own, in Box2D's radians
    // per second.
    for (const Case& row :
         {Case{21, 3}, Case{23, Coupling::idleSpin}, Case{31, 1}, Case{32, Coupling::idleSpin}, Case{36, 3}}) {
        play(row.number).powerUps.grant(PowerUp::Shield);
        tick(3);
        ASSERT_TRUE(level().shield.isUp()) << row.number;
        EXPECT_FLOAT_EQ(level().shield.body->GetAngularVelocity(), row.spin) << row.number;
    }
}

TEST_F(VoidHoleLevels, ABurnStopsTheWorldUnlessTheRockStruckFromLevel35On) {
    struct Case {
        int number;
        bool byBeam;
        bool stops;
    };
    // Level 35 comes twice because there the cause decides: a beam stops the world, a struck rock
    // does not. In level 31 the rock still stops it.
    for (const Case& row :
         {Case{33, true, true}, Case{31, false, true}, Case{35, true, true}, Case{35, false, false}}) {
        play(row.number);
        if (row.byBeam)
            launch(find<Radiation>()->position());
        else
            Utils::SetHasZibDestroyed(true);
        // Zero ticks is accepted here, as the run may already be lost at the first check; only a
        // run that is never lost fails.
        ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 10), -1) << row.number;
        // Gives the world one tick after the loss to come to rest before its rotation is read.
        tick();

        const Node& asteroid = *level().gravity.wells().front().asteroid;
        const float before = asteroid.rotation();
        wait(0.5f);
        EXPECT_EQ(asteroid.rotation() == before, row.stops) << row.number << (row.byBeam ? ", beam" : ", rock");
    }
}

TEST_F(VoidHoleLevels, OnlySomeBlackHolesRefuseATeleport) {
    struct Case {
        int number;
        std::size_t passage;
        Hole::Kind tapped;
        bool teleports;
    };
    using enum Hole::Kind;
    // The passage is an index from 0, so the rows for level 25 try both ends of its first passage
    // and the black hole of its second.
    for (const Case& row : {Case{25, 0, Black, false}, Case{25, 0, White, true}, Case{25, 1, Black, true},
                            Case{35, 0, Black, true}, Case{40, 0, Black, false}}) {
        play(row.number).powerUps.grant(PowerUp::Teleport);
        std::vector<Vec2> holes;
        // Passages keep the order in which the level lists its mechanics, and other kinds are
        // passed over. A level with too few makes holes.at throw, which fails the test instead of
        // reading past the end.
        for (const Mechanic* mechanic : level().mechanics())
            if (const auto* passage = dynamic_cast<const HolePassage*>(mechanic))
                holes.push_back((row.tapped == Black ? passage->blackHole : passage->whiteHole).position());
        const Vec2 target = holes.at(row.passage);

        level().powerUps.touchBegan(target);
        // Arriving means coming within a point of the hole. A refused teleport has no event to
        // wait for, so it shows only by the time running out.
        const bool arrived = ticksUntil([&] { return distance(level().hero.position(), target) < 1; }, 60) > 0;
        EXPECT_EQ(arrived, row.teleports) << row.number << ", passage " << row.passage;
    }
}

TEST_F(VoidHoleLevels, ThePanOf30StartsALittleShortOfTheUsualTop) {
    ASSERT_TRUE(openLevel(30));
    wait(0.25f);
    EXPECT_FLOAT_EQ(level().stage.y(), -2100);
}

TEST_F(VoidHoleLevels, TheTurningBeamOf37WhirlsWhileTheWorldStandsStill) {
    ASSERT_TRUE(openLevel(37));
    wait(1);
    const Node& beam = *find<Radiation>();
    // A signed difference, so it tells direction as well as speed. It relies on rotation being a
    // running total that does not wrap after a full turn, or 1200 could not come out.
    const auto turnInASecond = [&] {
        const float before = beam.rotation();
        wait(1);
        return beam.rotation() - before;
    };
    EXPECT_NEAR(turnInASecond(), 1200, 1);
    level().opening.skip();
    tick();
    // In play the beam turns slowly and the other way; the fast whirl belongs to the opening and,
    // as checked below, to the time after the loss.
    EXPECT_NEAR(turnInASecond(), -37.5f, 0.1f);

    launch(beam.position());
    ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 10), 0);
    tick();
    EXPECT_NEAR(turnInASecond(), 1200, 1);
}

TEST_F(VoidHoleLevels, Clearing40MarksTurbulentSpaceAsReached) {
    // Cleared first, so that a true value at the end can come only from this run.
    settings().setBool(keys::turbulentReached, false);
    play(40);
    // Starts 300 points below the exit and flies up through it, which clears the level without
    // playing the rest.
    launch({480, level().exitY() - 300}, {0, 10});
    ASSERT_GT(ticksUntil(panelShows), 0);
    EXPECT_TRUE(settings().getBool(keys::turbulentReached));
}

} // namespace
} // namespace game
