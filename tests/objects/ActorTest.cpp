// A thing taken out of a level, or given a body anew, takes its old body with it: nothing invisible is left where it
// stood to stop the hero, and no step of the world meets the thing that is gone.

#include "objects/Actor.h"

#include "support/LevelTest.h"

namespace game {
namespace {

constexpr Vec2 ahead{480, 900};

class ActorTest : public LevelTest {
protected:
    /// Whether the hero, launched up at the place ahead, flies on past it within a second.
    static bool heroPassesAhead() {
        launch(ahead - Vec2{0, 200}, {0, 10});
        return ticksUntil([] { return level().hero.y() > ahead.y + 100; }, ticksIn(1)) > 0;
    }

    /// Opens a level with a rock at the place ahead, whose round body stops the hero; returns the bodies there are.
    int openWithARockAhead() {
        return fixture([&](Level& l) {
                   rock = &l.stage.add<Actor>("main_asteroid_1.png");
                   rock->setPosition(ahead);
                   embodyRock(l.world);
               })
            .world.GetBodyCount();
    }

    /// Gives the rock a round body where it stands.
    void embodyRock(b2World& world) { addCircle(rock->embody(world, b2_kinematicBody), rock->width() / 2, {}); }

    Actor* rock = nullptr;
};

// A rock in the hero's way that is taken out of the level in the middle of the flight, as an alien is once it has
// shrunk away: its body goes with it, so the hero flies on through where it stood, and nothing in the level's steps,
// its sync or its walk of contacts meets the actor that is gone.
TEST_F(ActorTest, AnActorTakenOutOfTheLevelTakesItsBodyAlong) {
    const int bare = openWithARockAhead() - 1;
    ASSERT_FALSE(heroPassesAhead()) << "the rock stands in the way";

    rock->remove();
    tick();
    EXPECT_EQ(level().world.GetBodyCount(), bare);
    for (b2Body* body = level().world.GetBodyList(); body; body = body->GetNext())
        EXPECT_NE(body->GetUserData().pointer, std::bit_cast<std::uintptr_t>(rock));
    EXPECT_TRUE(heroPassesAhead()) << "nothing stands there";
    EXPECT_EQ(state(), RunState::Playing);
}

// A rock given a body again, where it has been moved to, lets go of the one that it had: nothing is left where it
// stood to stop the hero.
TEST_F(ActorTest, AnActorEmbodiedAgainLeavesNoBodyWhereItStood) {
    const int bodies = openWithARockAhead();
    rock->setPosition(ahead + Vec2{350, 0});
    embodyRock(level().world);
    EXPECT_EQ(level().world.GetBodyCount(), bodies);
    int naming = 0;
    for (b2Body* body = level().world.GetBodyList(); body; body = body->GetNext())
        naming += body->GetUserData().pointer == std::bit_cast<std::uintptr_t>(rock);
    EXPECT_EQ(naming, 1) << "bodies that name the rock";
    EXPECT_TRUE(heroPassesAhead()) << "the first body still stands where the rock stood";
}

} // namespace
} // namespace game
