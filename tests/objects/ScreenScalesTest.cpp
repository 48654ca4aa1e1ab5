// The hero's flames and the fire and frost balls look the same size on every screen whichever set of pictures it
// draws, and each ship's pilot sits in it at its own scale.

#include "app/Keys.h"
#include "app/Player.h"
#include "objects/ElementBall.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

struct ScreenScalesTest : GameTest {
    b2World world{b2Vec2_zero};

    /// How wide each emitter's particles are born, as a system of that definition and scale draws them.
    static std::vector<float> drawnSizes(std::string_view definition, const Node& system) {
        std::vector<float> sizes;
        for (const EmitterDef& emitter : assets().particles(definition).emitters)
            sizes.push_back(emitter.startSize * system.scaleX());
        return sizes;
    }
};

TEST_F(ScreenScalesTest, FlamesAndBallsFollowThePictureSetAndPilotsTheirShip) {
    // The small set is the only one that draws flames smaller and balls larger, and its definitions make up for it.
    const struct {
        Size frame;
        float flames;
        float balls;
    } screens[] = {{{960, 1440}, 0.5f, 1}, {{320, 480}, 0.25f, 2}, {{640, 1136}, 0.5f, 1}, {{768, 1024}, 0.5f, 1}};
    std::vector<std::vector<float>> usual; // of the first screen
    const float pilots[] = {1, 0.8f, 1, 1, 0.6f, 1};

    for (const auto& [frame, flames, balls] : screens) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        const Quorvane hero(world, {});
        const heatball fire(&world, {});
        const snowBall frost(nullptr, {}); // one that is only shown
        EXPECT_FLOAT_EQ(hero.flames().scaleX(), flames);
        EXPECT_FLOAT_EQ(fire.particles().scaleX(), balls);
        EXPECT_FLOAT_EQ(frost.particles().scaleX(), balls);
        const std::vector<float> drawn[] = {drawnSizes("zibflame.plist", hero.flames()),
                                            drawnSizes("heatball.plist", fire.particles()),
                                            drawnSizes("snowball.plist", frost.particles())};
        if (usual.empty())
            usual.assign(std::begin(drawn), std::end(drawn));
        EXPECT_THAT(drawn, testing::ElementsAreArray(usual)) << "as large on every screen";
        for (int ship = 1; ship <= skinCount; ++ship) {
            settings().setInt(keys::ship, ship);
            EXPECT_FLOAT_EQ(Quorvane(world, {}).pilot().scaleX(), pilots[ship - 1]) << "ship " << ship;
        }
    }
}

} // namespace
} // namespace game
