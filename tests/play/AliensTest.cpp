// The aliens of the Solar System: who they shoot at and where their beams stop, hands that grip a second late and stay
// on their ropes, a wrecked exit that still clears, and aliens wiped out for good.

#include "play/mechanics/Aliens.h"

#include "objects/RockBelt.h"
#include "support/LevelTest.h"

namespace game {
namespace {

// Runs aliens through whole shots, grabs and wipe-outs in small levels built for each case. A test
// builds its level through stage(), puts the hero somewhere with launch(), lets the world tick,
// and reads the outcome from the run's state or from the alien's own parts. Cases in a loop each
// build a new level, so references to aliens, beams and hands belong to one pass only. Where
// ticksUntil() gives -1, the awaited thing did not happen in the time allowed.
struct AliensTest : LevelTest {
    static constexpr Vec2 lair{480, 1200};

    // The pointer is filled in by the callback, so fixture() has to run it before returning.
    Aliens& stage(Aliens::Def def) {
        Aliens* aliens = nullptr;
        fixture([&](Level& l) { aliens = &l.place<Aliens>(def); }, solarRules());
        return *aliens;
    }
    static bool isOver() { return level().ending.isOver(); }
};

TEST_F(AliensTest, AHunterShootsOnlyAtAWholeHeroAboveIt) {
    const struct {
        Vec2 hero;
        float scale;
        bool burns;
    } cases[] = {
        {{480, 2000}, 0.8f, true}, {{800, 1900}, 0.8f, true}, {{480, 400}, 0.8f, false}, {{480, 2000}, 0.4f, false}};
    for (const auto& c : cases) {
        stage({.aliens = {{lair}}});
        level().rules.exit.straightensHero = false;
        level().hero.setScale(c.scale);
        launch(c.hero);
        const int ticks = ticksUntil(isOver, ticksIn(7));
        // One comparison checks two things: a run that does not end gives -1 and one that ends too
        // early gives a small count, and neither exceeds three seconds' ticks.
        EXPECT_EQ(ticks > ticksIn(3), c.burns) << c.hero.x << "," << c.hero.y << " at " << c.scale << ": " << ticks;
    }
}

TEST_F(AliensTest, ASentryShootsDownAtItsPointAndRestsItsBeamAgain) {
    const Vec2 aim = lair + Vec2{330, -440};
    const Sprite& beam = stage({.aliens = {{lair, AlienType::Sentry, aim}}}).all().front()->getLaser();
    const Vec2 rest = beam.position();
    wait(4.05f);
    EXPECT_EQ(beam.position(), aim);
    wait(0.1f);
    EXPECT_EQ(beam.position(), rest);
}

TEST_F(AliensTest, ABeamLeavesByTheSideOrTheTopOrStopsAtItsMark) {
    constexpr float top = 2500;
    const float right = view().visibleArea().size.width + 10;
    // With the lair at (480, 1200), the second beam travels 490 left to x = -10 and so climbs 100
    // * 490 / 400 = 122.5, to y = 1322.5. The third climbs 1300 to the top and drifts 100 * 1300 /
    // 300, about 433, to the right.
    const struct {
        Vec2 aim;
        Vec2 end;
    } cases[] = {
        {lair + Vec2{400, 100}, {right, lair.y + 100 * (right - lair.x) / 400}},
        {lair + Vec2{-400, 100}, {-10, lair.y + 100 * (lair.x + 10) / 400}},
        {lair + Vec2{100, 300}, {lair.x + 100 * (top - lair.y) / 300, top}},
        {lair + Vec2{0, 300}, {lair.x, top}},
        {lair + Vec2{300, 300}, lair + Vec2{300, 300}},
        {lair + Vec2{300, -200}, lair + Vec2{300, -200}},
    };
    for (const auto& c : cases) {
        const Aliens::Alien sentry{
            .at = lair, .type = AlienType::Sentry, .aim = c.aim, .topY = top, .burnsHero = false};
        const Sprite& beam = stage({.aliens = {sentry}, .grip = Aliens::Grip::None}).all().front()->getLaser();
        const Vec2 rest = beam.position();
        Vec2 reached = rest;
        // Keeps the last place the beam had away from rest, and is true only once it has left and
        // returned. Without the second test it would be true before the shot.
        const auto backAtRest = [&] {
            if (beam.position() == rest)
                return reached != rest;
            reached = beam.position();
            return false;
        };
        ASSERT_GT(ticksUntil(backAtRest, ticksIn(8)), 0) << c.aim.x << "," << c.aim.y;
        EXPECT_NEAR(reached.x, c.end.x, 0.01f) << c.aim.x << "," << c.aim.y;
        EXPECT_NEAR(reached.y, c.end.y, 0.01f) << c.aim.x << "," << c.aim.y;
    }
}

TEST_F(AliensTest, AHandThatGripsCatchesTheHeroASecondLater) {
    for (const auto grip : {Aliens::Grip::ByFarthest, Aliens::Grip::None}) {
        const AlienLayerLevel& alien = *stage({.aliens = {{lair}}, .grip = grip}).all().front();
        launch(lair + Vec2{230, -120});
        if (grip == Aliens::Grip::None) {
            EXPECT_EQ(ticksUntil([&] { return alien.gun.jammed; }, ticksIn(3)), -1);
            continue;
        }
        ASSERT_GT(ticksUntil([&] { return alien.gun.jammed; }), 0);
        // Counting starts at the tick in which the gun jammed, so this is the delay between grip
        // and loss, give or take a tick.
        EXPECT_NEAR(ticksUntil(isOver), ticksIn(1), 1);
    }
}

TEST_F(AliensTest, HandsStayOnTheirRopes) {
    const AlienLayerLevel& alien = *stage({.aliens = {{lair}}}).all().front();
    // The hero is about 566 away, well beyond the 230 that a hand may reach, so the rope has to
    // hold it back.
    launch(lair + Vec2{400, -400});
    wait(10);
    EXPECT_LT(alien.rightArm.hand.y(), lair.y - 30) << "it reaches for the hero";
    EXPECT_LT(distance(alien.rightArm.hand.position(), lair), 230);
    EXPECT_LT(alien.leftArm.hand.x(), lair.x) << "it keeps to its own side";
}

TEST_F(AliensTest, AWanderingLeftClawPointsOutward) {
    const Actor& hand = stage({.aliens = {{lair}}}).all().front()->leftArm.hand;
    wait(2);
    EXPECT_NE(hand.rotation(), 0);
    // A positive cosine means less than a quarter turn from zero either way: 350 degrees passes,
    // 180 does not.
    EXPECT_GT(std::cos(radians(hand.rotation())), 0);
}

TEST_F(AliensTest, ARockStopsABeam) {
    fixture(
        [](Level& l) {
            // The belt comes first because its rocks are handed to the aliens as blockers. It lies
            // between the lair and a hero placed where a hunter otherwise burns it.
            auto& belt = l.stage.add<RockBelt>(l.world, lair + Vec2{0, 400}, 1, 1);
            l.place<Aliens>({.aliens = {{lair}}, .blockers = belt.getAllObjects()});
        },
        solarRules());
    launch({480, 2000});
    EXPECT_EQ(ticksUntil(isOver, ticksIn(10)), -1);
}

TEST_F(AliensTest, AWreckedExitNoLongerPullsButItsGoalStillClears) {
    stage({.aliens = {{.at = {200, 2600}, .type = AlienType::Wrecker, .burnsHero = false}}, .gateHealth = true});
    const Gate& exit = *level().exitGate();
    ASSERT_GT(ticksUntil([&] { return exit.x() > level().w; }, ticksIn(120)), 0);

    launch({480, 2900}, {0, 10});
    tick(2);
    EXPECT_FALSE(exit.nearExit);
    ticksUntil(isOver);
    EXPECT_EQ(state(), RunState::Cleared);
}

TEST_F(AliensTest, WipedOutAliensLeaveNoBodiesAndNoShot) {
    // Counted in a level without aliens, as the number that must remain after the wipe-out.
    const int bare = fixture({}, solarRules()).world.GetBodyCount();
    Aliens& aliens = stage({.aliens = {{lair}}});
    launch({480, 2000});
    wait(3.5f);
    aliens.wipeOut();
    EXPECT_EQ(level().world.GetBodyCount(), bare);
    EXPECT_EQ(ticksUntil(isOver, ticksIn(7)), -1);
}

TEST(VStick, LeavesPointsThatCoincide) {
    VPoint a{{0, 0}};
    VPoint b{{10, 0}};
    VStick stick{a, b};
    // Coinciding points give no direction to pull along. Dividing by their zero distance would
    // give NaN, which equals nothing, so the comparison below would fail.
    b.setPos(a.position);
    stick.contract();
    EXPECT_EQ(b.position, Vec2{});
}

} // namespace
} // namespace game
