#include "play/mechanics/Beam.h"
#include "play/mechanics/ThrownRock.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using EndingTest = LevelTest;

// In The Void 35 a beam's burn stops the world, and only a blow that raises the hero-destroyed flag, as the thrown
// rock's does, lets it run on. A hazard that raises the flag by overlap outside the world's steps, as a fleet's laser
// does, may still raise it once the world has stopped, and that comes too late to change how the run ended: the rock
// in flight stays where it hung.
TEST_F(EndingTest, AHeroDestroyedFlagRaisedAfterABeamHasBurntTheHeroLeavesTheWorldStopped) {
    play(35);
    const BloodyRock& thrower = find<ThrownRock>()->thrower;
    ASSERT_GT(ticksUntil([&] { return thrower.arrow.isVisible(); }, ticksIn(8)), 0);
    ASSERT_GT(ticksUntil([&] { return !thrower.arrow.isVisible(); }, ticksIn(3)), 0);
    tick(); // the rock is on its way
    launch(find<Radiation>()->position());
    ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 2), -1);
    tick();
    const Vec2 hung = thrower.rock.position();
    tick();
    ASSERT_EQ(thrower.rock.position(), hung) << "the beam's burn stops the world";

    Utils::SetHasZibDestroyed(true);
    wait(1);
    EXPECT_EQ(thrower.rock.position(), hung) << "the world ran on";
}

} // namespace
} // namespace game
