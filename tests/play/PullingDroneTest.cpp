// The drone that pulls the hero while the player holds it on, at no cost in energy, refilling when switched off and
// taking off once it is empty.

#include "play/mechanics/PullingDrone.h"

#include "support/LevelTest.h"

namespace game {
namespace {

struct PullingDroneTest : LevelTest {
    static constexpr Vec2 post{480, 1000};

    PullingDroneTest() {
        fixture([](Level& l) { l.place<PullingDrone>({.at = post}); }, solarRules());
    }
};

TEST_F(PullingDroneTest, PullsWhileItIsOnAndCostsNoEnergy) {
    const auto energy = level().energy.remaining();
    const auto climb = [] { return level().hero.body->GetLinearVelocity().y; };
    launch({480, 500});
    tapStage(post);
    tick(20);
    tapStage(post);
    tick();
    const float reached = climb();
    tick(5);
    EXPECT_GT(reached, 0);
    EXPECT_EQ(climb(), reached);
    EXPECT_EQ(level().energy.remaining(), energy);
}

TEST_F(PullingDroneTest, SwitchingOffRefillsItAndAnEmptyOneTakesOff) {
    const Drone& drone = *find<Drone>();
    tapStage(post);
    tick(249);
    tapStage(post);
    tapStage(post);
    EXPECT_EQ(ticksUntil([&] { return drone.position() != post; }), 251);
}

} // namespace
} // namespace game
