#include "objects/Actor.h"

#include "support/LevelTest.h"

namespace game {
namespace {

using ActorTest = LevelTest;

constexpr Vec2 ahead{480, 900};

// A rock in the hero's way that is taken out of the level in the middle of the flight, as an alien is once it has
// shrunk away: its body goes with it, so the hero flies on through where it stood, and nothing in the level's steps,
// its sync or its walk of contacts meets the actor that is gone.
TEST_F(ActorTest, AnActorTakenOutOfTheLevelTakesItsBodyAlong) {
    Actor* rock = nullptr;
    const int bare = fixture([&](Level& l) {
                         rock = &l.stage.add<Actor>("main_asteroid_1.png");
                         rock->setPosition(ahead);
                         addCircle(rock->embody(l.world, b2_kinematicBody), rock->width() / 2, {});
                     }).world.GetBodyCount() -
                     1;
    const auto passes = [] {
        launch(ahead - Vec2{0, 200}, {0, 10});
        return ticksUntil([] { return level().hero.y() > ahead.y + 100; }, ticksIn(1)) > 0;
    };
    ASSERT_FALSE(passes()) << "the rock stands in the way";

    rock->remove();
    tick();
    EXPECT_EQ(level().world.GetBodyCount(), bare);
    for (b2Body* body = level().world.GetBodyList(); body; body = body->GetNext())
        EXPECT_NE(body->GetUserData().pointer, std::bit_cast<std::uintptr_t>(rock));
    EXPECT_TRUE(passes()) << "nothing stands there";
    EXPECT_EQ(state(), RunState::Playing);
}

} // namespace
} // namespace game
