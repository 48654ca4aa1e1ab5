// The order a frame's work happens in: actions, updates and timers in turn, a node or scene that goes away mid-tick
// leaving safely after it, time that stands still while the game is paused, and the save outliving the last scene.

#include "engine/SceneFixture.h"

namespace engine {
namespace {

using DirectorTest = SceneFixture;

// Reports its updates and, from its destructor, its own end, so that a trace shows when each
// happens; it serves as a child or as a whole scene.
class Probe : public Node {
public:
    Probe(Callback updated, Callback destroyed) : updated_(std::move(updated)), destroyed_(std::move(destroyed)) {
        scheduleUpdate();
    }
    ~Probe() override { destroyed_(); }

private:
    void update() override { updated_(); }

    Callback updated_;
    Callback destroyed_;
};

TEST_F(DirectorTest, ATickRunsActionsThenUpdatesThenTimersEachInOrderOfCreation) {
    scene.after(0, note("1"));
    Node& probe = scene.add<Probe>(note("u"), note(""));
    probe.after(0, note("2"));
    scene.after(0, note("3"));
    probe.run(act::call(note("a")));
    // Due at once, yet made during the tick, this timer waits for the next one, where it follows
    // the update.
    scene.run(act::call([&] { scene.after(0, note("next")); }));
    tick();
    EXPECT_EQ(trace, "au123");
    tick();
    EXPECT_EQ(trace, "au123unext");
}

TEST_F(DirectorTest, ANodeThatRemovesItselfStopsAtOnceAndDiesAfterTheTick) {
    Node& probe = scene.add<Probe>(note("update "), note("destroyed"));
    // Removal cuts off the rest of the sequence and this tick's update, but the node itself lives
    // until the scene's timer has run.
    probe.run(act::sequence({act::call([&] { probe.remove(); }), act::call(note("rest "))}));
    scene.after(0, note("timer "));
    tick();
    EXPECT_EQ(trace, "timer destroyed");
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(DirectorTest, TheLastSceneAskedForTakesOverAfterTheTick) {
    Node& removed = scene.add<Probe>(note(""), note("removed "));
    scene.add<Probe>(note(""), note("old "));
    scene.after(0, [&] {
        // The overtaken scene never updates, and is destroyed only once the tick's other timer has
        // run.
        director().replaceScene(std::make_unique<Probe>(note("never "), note("overtaken ")));
        director().replaceScene(std::make_unique<Probe>(note("new"), note("")));
        removed.remove();
    });
    scene.after(0, note("timer "));
    tick(2);
    EXPECT_EQ(trace, "timer overtaken removed old new");
}

TEST_F(DirectorTest, TimeStandsStillWhilePausedOrStopped) {
    scene.every("t", {}, note("t"));
    director().pause();
    tick();
    // Resumed before it is stopped, so that each state is shown to hold time back by itself;
    // neither tick is counted.
    director().resume();
    director().stop();
    tick();
    director().start();
    tick();
    EXPECT_EQ(trace, "t");
    EXPECT_EQ(director().ticks(), 1);
}

TEST_F(DirectorTest, ACrossFadeKeepsTheOldSceneStillUntilItEnds) {
    scene.add<Probe>(note("old "), note("gone"));
    // 0.05 seconds are three ticks: the new scene updates in each, the old in none, and the old
    // dies as the third ends.
    director().crossFadeTo(std::make_unique<Probe>(note("n"), note("")), 0.05f);
    tick(3);
    EXPECT_EQ(trace, "nnngone");
}

TEST(Engine, DestroysTheSceneWhileTheServicesLive) {
    // Declared outside the block, since the scene's destructor writes it while the engine is being
    // torn down.
    int seen = 0;
    {
        const Engine engine{EngineDef{}};
        settings().setInt("key", 7);
        director().replaceScene(std::make_unique<Probe>([] {}, [&] { seen = settings().getInt("key"); }));
    }
    EXPECT_EQ(seen, 7);
}

} // namespace
} // namespace engine
