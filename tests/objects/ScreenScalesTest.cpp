#include "app/Keys.h"
#include "app/Player.h"
#include "objects/ElementBall.h"
#include "support/GameTest.h"

namespace game {
namespace {

struct ScreenScalesTest : GameTest {
    b2World world{b2Vec2_zero};
};

TEST_F(ScreenScalesTest, FlamesAndBallsFollowThePictureSetAndPilotsTheirShip) {
    // The small set is the only one that draws flames smaller and balls larger.
    const struct {
        Size frame;
        float flames;
        float balls;
    } screens[] = {{{320, 480}, 0.25f, 2}, {{960, 1440}, 0.5f, 1}, {{640, 1136}, 0.5f, 1}, {{768, 1024}, 0.5f, 1}};
    const float pilots[] = {1, 0.8f, 1, 1, 0.6f, 1};

    for (const auto& [frame, flames, balls] : screens) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        EXPECT_FLOAT_EQ(Quorvane(world, {}).flames().scaleX(), flames);
        EXPECT_FLOAT_EQ(heatball(&world, {}).particles().scaleX(), balls);
        EXPECT_FLOAT_EQ(snowBall(nullptr, {}).particles().scaleX(), balls) << "a ball that is only shown";
        for (int ship = 1; ship <= skinCount; ++ship) {
            settings().setInt(keys::ship, ship);
            EXPECT_FLOAT_EQ(Quorvane(world, {}).pilot().scaleX(), pilots[ship - 1]) << "ship " << ship;
        }
    }
}

} // namespace
} // namespace game
