// The Void's late levels: the teleport of level 134 leads past its wall even under a magnet, and only the levels with
// snowballs cap the hero's speed.

#include "play/mechanics/Pickup.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using DarkVoid = LevelTest;

TEST_F(DarkVoid, TheTeleportOfLevel134LeadsPastItsWallEvenUnderAMagnet) {
    Level& level = play(134);
    level.powerUps.grant(PowerUp::Magnet);
    const float wallY = level.h + 2700;
    launch(find<Pickup>()->icon.position(), {0, 10});
    wait(3);
    ASSERT_LT(level.hero.y(), wallY);

    tapStage({level.w / 2, wallY + 200});
    wait(1);
    EXPECT_NEAR(level.hero.y(), wallY + 200, 1);
}

TEST_F(DarkVoid, SpeedIsCappedAlongEachAxisOnlyInTheLevelsWithSnowballs) {
    for (int number = 140; number <= 149; ++number) {
        const b2Body& hero = *play(number).hero.body;
        launch({-50, 200}, {3, -15});
        tick();
        EXPECT_EQ(hero.GetLinearVelocity(), b2Vec2(3, number == 141 || number >= 145 ? -10 : -15)) << number;
    }
}

} // namespace
} // namespace game
