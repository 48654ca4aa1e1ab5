// Power-ups picked up in flight: a magnet waits for the running one to end, and the teleport and the magnet never
// block each other.

#include "play/mechanics/Pickup.h"

#include "support/LevelTest.h"

namespace game {
namespace {

struct PickupTest : LevelTest {
    static constexpr Vec2 spot{480, 600};

    Sprite& iconOf(Pickup::Kind kind) {
        fixture([&](Level& level) { level.place<Pickup>({spot, kind}); });
        return find<Pickup>()->icon;
    }
};

TEST_F(PickupTest, TheMagnetWaitsForARunningOneToEnd) {
    const Sprite& icon = iconOf(Pickup::Kind::Magnet);
    level().powerUps.grant(PowerUp::Magnet);
    launch(spot);
    wait(14);
    EXPECT_EQ(icon.opacity(), 255);
    wait(2);
    EXPECT_EQ(icon.opacity(), 0);
    EXPECT_TRUE(level().powerUps.magnet.isRunning());
}

TEST_F(PickupTest, TheTeleportAndTheMagnetDoNotBlockEachOther) {
    const Sprite& icon = iconOf(Pickup::Kind::Teleport);
    level().powerUps.grant(PowerUp::Magnet);
    launch(spot);
    tick();
    EXPECT_FALSE(icon.isVisible());

    constexpr Vec2 target{300, 400};
    tapStage(target);
    wait(16);
    EXPECT_LT(distance(level().hero.position(), target), 1);

    ASSERT_FALSE(level().powerUps.magnet.isRunning());
    level().powerUps.grant(PowerUp::Magnet);
    EXPECT_TRUE(level().powerUps.magnet.isRunning());
}

} // namespace
} // namespace game
