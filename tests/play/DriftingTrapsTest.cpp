// The bubble traps that drift across a level: still while nothing touches them, rising side to side while the hero
// waits at the entrance, and holding a caught hero against a teleport or a drag.

#include "play/mechanics/DriftingTraps.h"

#include "support/LevelTest.h"

namespace game {
namespace {

struct DriftingTrapsTest : LevelTest {
    BubbleTrap& trapIn(const DriftingTraps::Def& def) {
        fixture([&](Level& level) { level.place<DriftingTraps>(def); });
        return *find<BubbleTrap>();
    }
};

TEST_F(DriftingTrapsTest, RestWhileNothingTouches) {
    const BubbleTrap& trap = trapIn({.heights = {900}});
    launch({480, 500});
    wait(1);
    EXPECT_EQ(trap.position(), (Vec2{-480, 900}));
}

TEST_F(DriftingTrapsTest, RiseFromSideToSideWhileTheHeroRestsOnTheEntrance) {
    const BubbleTrap& trap = trapIn({.heights = {900}});
    const auto restOnEntrance = [] { launch(level().rules.gates.heroStart); };

    ASSERT_GT(ticksUntil([&] { return restOnEntrance(), trap.body->GetLinearVelocity().x < 0; }), 0);
    EXPECT_NEAR(trap.x(), 960 + 200, 20);
    ASSERT_GT(ticksUntil([&] { return restOnEntrance(), trap.body->GetLinearVelocity().x > 0; }), 0);
    EXPECT_NEAR(trap.x(), -200, 20);
    EXPECT_GT(trap.y(), 1200);
}

TEST_F(DriftingTrapsTest, KeepTheHeroAgainstTeleportAndDrag) {
    const BubbleTrap& trap = trapIn({.heights = {900}});
    trap.moveBodyTo({480, 900});
    launch({480, 600}, {0, 10});
    ASSERT_GT(ticksUntil([&] { return trap.getTrappedState(); }), 0);

    level().powerUps.grant(PowerUp::Teleport);
    level().powerUps.grant(PowerUp::Drag);
    tapStage({100, 300});
    wait(1);
    level().powerUps.touchBegan(level().hero.position());

    EXPECT_FALSE(level().powerUps.isDragging());
    EXPECT_LT(distance(level().hero.position(), trap.position()), 1);
    EXPECT_GT(level().hero.y(), 850);
}

} // namespace
} // namespace game
