// Passages from a black hole to its white one: the hero carried through and pushed off once, swallowed again only
// once rearmed, the camera and planets held where the level says, and walls that stop the hero except at their gap.

#include "play/mechanics/HolePassage.h"

#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/PullingPlanet.h"
#include "support/LevelTest.h"

namespace game {
namespace {

struct HolePassageTest : LevelTest {
    static constexpr Vec2 black{480, 900};
    static constexpr Vec2 white{300, 2000};

    static b2Vec2 speed() { return level().hero.body->GetLinearVelocity(); }
    // Counts from 100 points short of the white hole at 2000, so a hero still at the black hole's
    // 900 cannot pass for one that is out.
    static bool isOut() { return level().hero.y() > white.y - 100; }
    long swallows() const { return std::ranges::count(playedEffects, "blackhole.ogg"); }

    /// Flies the hero into a passage, and returns in the tick that swallows it.
    HolePassage& enter(HolePassage::Def def, LevelRules rules = voidRules()) {
        def.black = black;
        def.white = white;
        HolePassage& passage = fixture({}, std::move(rules)).place<HolePassage>(def);
        wait(1); // The opening pan.
        launch({480, 600}, {0, 10});
        // The swallow is the zero point from which the tests count their waits; without it their
        // times would mean nothing.
        EXPECT_GT(ticksUntil([&] { return passage.isUnderWay(); }), 0);
        return passage;
    }
};

TEST_F(HolePassageTest, CarriesTheHeroToTheWhiteHoleAndPushesItOffOnce) {
    enter({.push = {{3, 0}, 1}});
    EXPECT_NEAR(ticksUntil(isOut), ticksIn(0.3f), 1);
    EXPECT_LT(level().hero.scaleY(), 0.1f);
    EXPECT_EQ(level().hero.position(), white);

    EXPECT_NEAR(ticksUntil([] { return speed().x > 0; }), ticksIn(1), 1);
    wait(0.2f);
    // The push is a force of 3 that acts for a single tick, which leaves 3 times the tick's length
    // over the mass. A second push during the 0.2 s would double that.
    EXPECT_NEAR(speed().x, 3 * tickSeconds / level().hero.body->GetMass(), 0.001f);
    EXPECT_FLOAT_EQ(level().hero.scaleY(), Quorvane::normalScale);
    EXPECT_EQ(swallows(), 1);
}

TEST_F(HolePassageTest, SwallowsAgainOnlyOnceRearmed) {
    using enum HolePassage::Rearms;
    struct Case {
        HolePassage::Rearms rearms;
        float secondsOut;
        long swallows;
    };
    for (const Case& c : {Case{AtExit, 0.5f, 2}, {AtPush, 0.5f, 1}, {AtPush, 1.5f, 2}, {Never, 1.5f, 1}}) {
        restart();
        enter({.push = {.after = 1}, .rearms = c.rearms});
        // The journey takes 0.3 s and the push comes 1 s after it, so 0.5 s out lies before the
        // push and 1.5 s after it. That is why AtPush swallows once in the first case and twice in
        // the second.
        wait(0.3f + c.secondsOut);
        launch(black);
        tick(3);
        EXPECT_EQ(swallows(), c.swallows) << static_cast<int>(c.rearms) << " after " << c.secondsOut;
    }
}

TEST_F(HolePassageTest, CanHoldTheCameraAndThePlanetsUntilThePush) {
    enter({.push = {.after = 1}, .holdsCamera = true, .pausesPlanets = true}, turbulentRules());
    level().place<PullingPlanet>({.at = {-900, white.y}, .reach = 5});
    const float view = level().stage.y();

    // At 1.2 s the hero has been out for 0.9 s, just short of the push at 1.3 s. The 0.2 s that
    // follow lead past it, and by then the view has caught up and the planet to the left pulls.
    wait(1.2f);
    EXPECT_EQ(level().stage.y(), view);
    EXPECT_EQ(speed().x, 0);

    wait(0.2f);
    EXPECT_LT(level().stage.y(), view - 1000);
    EXPECT_LT(speed().x, 0);
}

TEST_F(HolePassageTest, APullingHoleSpeedsTheHeroUpOnItsWayIn) {
    enter({.delay = 0.1f, .pulls = true});
    // The hero comes in at 10, so a speed above 11 can come from the pull alone, gained while the
    // delay still keeps it on the near side.
    EXPECT_GT(ticksUntil([] { return speed().y > 11; }), 0);
    EXPECT_FALSE(isOut());
}

// At zero distance a pull has no direction, and dividing by that distance would turn the body's
// position into NaN, which the check for a valid position would catch.
TEST_F(HolePassageTest, APullingHoleHasNoForceAtItsVeryCentre) {
    const HolePassage& passage = fixture().place<HolePassage>({.black = black, .white = white, .pulls = true});
    launch(black);
    tick(3);
    EXPECT_TRUE(passage.isUnderWay());
    EXPECT_EQ(speed(), b2Vec2_zero);
    EXPECT_TRUE(level().hero.body->GetPosition().IsValid());
}

TEST_F(HolePassageTest, LeavesAHeroThatWasDestroyedOnTheWay) {
    enter({});
    level().ending.BurnZib();
    // Well over the 0.3 s of the journey, so a passage that still carried the burnt hero would
    // have moved its body by now.
    wait(1);
    EXPECT_LT(toPoints(level().hero.body->GetPosition()).y, black.y);
}

TEST_F(HolePassageTest, PassagesToOnePlaceShareTheirWhiteHole) {
    const HolePassage& first = enter({});
    // Compares addresses, since two holes at equal positions would look the same.
    EXPECT_EQ(&level().place<HolePassage>({.black = {100, 100}, .white = white}).whiteHole, &first.whiteHole);
}

using FixedBarrierTest = LevelTest;

TEST_F(FixedBarrierTest, StopsEvenAFastHeroButNotInItsGap) {
    for (const auto& [x, passes] : {std::pair{200.0f, false}, {700.0f, true}}) {
        fixture([](Level& l) { l.place<FixedBarrier>(FixedBarrier::span(1000, 500, 0)); });
        // So high a speed shows whether the body can skip through the wall between two physics
        // steps.
        launch({x, 600}, {0, 90});
        wait(0.3f);
        EXPECT_EQ(level().hero.y() > 1000, passes) << x;
        EXPECT_EQ(state(), RunState::Playing);
    }
}

} // namespace
} // namespace game
