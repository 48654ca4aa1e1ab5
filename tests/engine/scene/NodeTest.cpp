// The scene tree that every screen is built of: taps that hit what is drawn where it is drawn, a steady order of
// drawing, backdrops that follow at their depth, and timers and actions that live and die with their node.

#include "engine/SceneFixture.h"
#include "engine/scene/ParallaxNode.h"

namespace engine {
namespace {

using NodeTest = SceneFixture;

TEST_F(NodeTest, HitTestsUseTheWholeTransform) {
    // The layer shrinks about its centre, (480, 720); the bar's right end turns downward.
    scene.setPosition({10, 0}).setScale(0.5f);
    Node& bar = scene.add<Node>().setSize({200, 20}).setAnchor({0, 0.5f}).setPosition({480, 720}).setRotation(90);
    EXPECT_TRUE(bar.covers({490, 625}));
    EXPECT_FALSE(bar.covers({490, 615}));
    EXPECT_FALSE(bar.covers({497, 700}));
    EXPECT_NEAR(bar.boundingBox().bottom(), 520, 1e-3);
    EXPECT_NEAR(bar.boundingBox().size.width, 20, 1e-3);

    bar.setScale(0);
    EXPECT_FALSE(bar.covers({490, 720}));
}

TEST_F(NodeTest, EqualZDrawsInOrderOfAddingAlsoAfterAChange) {
    Node& a = scene.add<Node>().setZ(1);
    Node& b = scene.add<Node>();
    Node& c = scene.add<Node>();
    EXPECT_EQ(scene.drawOrder(), (std::vector{&b, &c, &a}));
    a.setZ(0);
    EXPECT_EQ(scene.drawOrder(), (std::vector{&a, &b, &c}));
}

TEST_F(NodeTest, ParallaxFollowsItsAncestorsWithoutATick) {
    auto& parallax = scene.add<ParallaxNode>();
    const Node& pinned = parallax.place<Node>({.offset = {50, 60}});
    const Node& distant = parallax.place<Node>({.offset = {50, 60}, .ratio = {1, 0.25f}});
    scene.setPosition({8, -300});
    parallax.setY(-100);
    EXPECT_EQ(pinned.toScene()({}), (Vec2{50, 60}));
    EXPECT_EQ(distant.toScene()({}), (Vec2{58, -40}));
}

TEST_F(NodeTest, TimersCountWholeTicksAndNRepeatsAreOneMoreRun) {
    std::vector<std::int64_t> fired;
    scene.every("pulse", {.interval = 0.1f, .delay = 0, .repeats = 2}, [&] { fired.push_back(director().ticks()); });
    tick(60);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1, 7, 13}));
}

TEST_F(NodeTest, APendingNameIsLeftAloneButIsFreeInItsOwnCallback) {
    scene.after("burn", 0.1f, [&] {
        trace += "first ";
        scene.after("burn", 0, note("again"));
    });
    for (int i = 0; i < 6; ++i) {
        scene.after("burn", 0.1f, note("ignored"));
        tick();
    }
    EXPECT_EQ(trace, "first ");
    tick();
    EXPECT_EQ(trace, "first again");

    scene.after("burn", 0, note("cancelled"));
    scene.cancel("burn");
    tick();
    EXPECT_EQ(trace, "first again");
}

TEST_F(NodeTest, TasksWaitForTheirNodeToRunAndEndWithIt) {
    auto waiting = std::make_unique<Node>();
    waiting->add<Node>().run(act::forever(act::call(note("a")))).every("t", {}, note("t"));
    tick(3);
    Node& node = scene.adopt(std::move(waiting));
    tick();
    node.remove();
    tick(3);
    EXPECT_EQ(trace, "at");
}

} // namespace
} // namespace engine
