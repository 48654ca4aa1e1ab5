// The moves, fades and animations that bring every screen to life: each ends on time and exactly where it was sent,
// in sequences and loops that lose no time and callbacks that may change them mid-run.

#include "engine/SceneFixture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using ActionTest = SceneFixture;

// A tick is a sixtieth of a second, so 0.3 seconds must end on the eighteenth, though 0.3f lies
// slightly above 18/60.
TEST_F(ActionTest, EveryEasingEndsOnTimeAndExactlyOnTheTarget) {
    const Vec2 target{0.1f, 733.3f};
    for (const Easing& easing : {ease::in(2), ease::out(3), ease::inOut(2), ease::exponentialIn(),
                                 ease::exponentialOut(), ease::elasticIn(0.3f), ease::bounceIn()}) {
        Node& node = scene.add<Node>().setPosition({917.7f, -3});
        node.run(act::eased(act::moveTo(0.3f, target), easing));
        tick(17);
        EXPECT_TRUE(node.hasActions());
        tick();
        EXPECT_EQ(node.position(), target);
        EXPECT_FALSE(node.hasActions());
    }
}

TEST_F(ActionTest, ZeroLengthActionsWorkInsideSequences) {
    // The first tick passes the empty steps and still moves a sixth of 60: 10 + 10 = 20. The sixth
    // tick ends the move and all that follows it.
    scene.run(act::sequence({act::moveTo(0, {10, 0}), act::call(note("a")), act::moveBy(0.1f, {60, 0}),
                             act::repeat(act::call(note("b")), 2), act::fadeOut(0)}));
    tick();
    EXPECT_FLOAT_EQ(scene.x(), 20);
    tick(5);
    EXPECT_EQ(scene.x(), 70);
    EXPECT_EQ(scene.opacity(), 0);
    EXPECT_EQ(trace, "abb");
}

TEST_F(ActionTest, LoopsCarrySurplusTimeOver) {
    // A lap of 0.025 is one and a half ticks, so 60 seconds hold 2400; a lap of no length runs
    // once a tick.
    for (const auto& [period, expected] : {std::pair{0.025f, 2400}, {0.1f, 600}, {0.005f, 12000}, {0.0f, 3600}}) {
        int laps = 0;
        scene.run(act::loop({act::delay(period), act::call([&] { ++laps; })}));
        tick(3600);
        scene.stopActions();
        EXPECT_EQ(laps, expected) << period;
    }
}

TEST_F(ActionTest, AnEasingSpansAWholeSequenceAndCallsOnceThoughItGoesBack) {
    const Action there = act::sequence({act::moveBy(0.2f, {20, 0}), act::call(note("c")), act::moveBy(0.8f, {0, 80})});
    // Halfway, the squared easing stands at 0.25: 0.05 of the second move's 0.8 has passed, a
    // sixteenth of 80.
    scene.run(act::eased(there, ease::in(2)));
    tick(30);
    EXPECT_NEAR(scene.y(), 5, 1e-3);

    Node& bouncing = scene.add<Node>().run(act::eased(there, ease::bounceIn()));
    tick(60);
    EXPECT_EQ(bouncing.position(), (Vec2{20, 80}));
    EXPECT_EQ(trace, "cc");
}

TEST_F(ActionTest, TheLastWriterOfAPositionWins) {
    // moveTo starts after moveBy's first step, at (1, 0), so halfway to (0, 30) it writes (0.5,
    // 15).
    scene.run(act::moveBy(1, {60, 0})).run(act::moveTo(0.5f, {0, 30}));
    tick(15);
    EXPECT_EQ(scene.position(), (Vec2{0.5f, 15}));
    tick(15);
    scene.setPosition({500, 500});
    // moveBy goes on from its own start, (0, 0), whatever was set meanwhile: 45 of its 60 ticks
    // make 45.
    tick(15);
    EXPECT_EQ(scene.position(), (Vec2{45, 0}));
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionAndStartAnother) {
    // Stopping also skips the group's second call, and what is started here waits for the next
    // tick.
    const Action swap = act::call([&] {
        scene.stopActions();
        scene.run(act::call(note("new")));
    });
    scene.run(act::forever(act::together({swap, act::call(note("old"))})));
    tick();
    EXPECT_EQ(trace, "");
    tick(2);
    EXPECT_EQ(trace, "new");
}

TEST_F(ActionTest, RotateToTakesTheShorterWay) {
    // 710 degrees count as -10, so the way to 10 is 20 up, and a quarter of it is 5.
    scene.setRotation(710).run(act::rotateTo(1, 10));
    tick(15);
    EXPECT_FLOAT_EQ(scene.rotation(), -5);
}

TEST_F(ActionTest, AnAnimationGivesEachFrameItsTimeAndLeavesTheLast) {
    Node& sprite = scene.add<Sprite>();
    // The third tick reaches 0.05 and so already shows the second picture.
    sprite.run(act::animate({{{.size = {1, 1}}, {.size = {2, 2}}, {.size = {3, 3}}}, 0.05f}));
    for (int i = 0; i < 11; ++i) {
        tick();
        trace += std::to_string(static_cast<int>(sprite.width()));
    }
    EXPECT_EQ(trace, "11222333333");
}

} // namespace
} // namespace engine
