// The black hole that roams a level: it jumps every nine seconds to somewhere below the exit, and takes the hero for
// good even through a shield or while the hero grows.

#include "play/mechanics/RoamingVoid.h"

#include "support/LevelTest.h"

namespace game {
namespace {

struct RoamingVoidTest : LevelTest {
    const VoidHole& placeHole() {
        fixture([](Level& level) { level.place<RoamingVoid>({}); });
        // Out of the hole's range, but not yet lost.
        launch({-90, 3300});
        return *find<VoidHole>();
    }
};

TEST_F(RoamingVoidTest, JumpsEveryNineSecondsToAPlaceBelowTheExit) {
    const VoidHole& hole = placeHole();
    EXPECT_LT(hole.y(), -level().rules.margins.below);
    const Rect range{{}, {view().windowSize().width, level().exitY() - 100}};
    for (int jump = 0; jump < 20; ++jump) {
        const Vec2 last = hole.position();
        EXPECT_NEAR(ticksUntil([&] { return distance(hole.position(), last) > 1; }), ticksIn(9), 1);
        EXPECT_TRUE(range.contains(hole.position()));
        EXPECT_LT(distance(toPoints(hole.body->GetPosition()), hole.position()), 0.1f);
    }
}

TEST_F(RoamingVoidTest, TakesAShieldedHeroOnceAndForGoodEvenWhileItGrows) {
    const VoidHole& hole = placeHole();
    wait(10);
    level().shield.ActivateBubble();
    level().hero.run(act::scaleTo(1, Quorvane::normalScale));
    launch(hole.position());
    wait(2);
    EXPECT_EQ(state(), RunState::Lost);
    EXPECT_EQ(level().hero.boundingBox().size.height, 0);
    EXPECT_EQ(std::ranges::count(playedEffects, "blackhole.ogg"), 1);
}

} // namespace
} // namespace game
