// The large pictures are taken only for a window shown larger than the fitted ones were drawn for, and are sized so
// that bodies in play stay the size they were and a tall window gets a texel for every pixel.

#include "proj.desktop/window/SharperPictures.h"
#include "engine/render/ParticleDef.h"
#include "support/GameTest.h"

namespace game {
namespace {

using PicturesTest = GameTest;

TEST_F(PicturesTest, OnlyAFrameShownLargerThanItsPicturesWereDrawnForTakesTheLargeOnes) {
    constexpr int chip = 16384;
    const struct {
        Size frame;
        Size shown;
        int largestTexture;
        bool large;
    } cases[] = {
        {{960, 1440}, {960, 1440}, chip, true},  {{960, 1440}, {684, 1025}, chip, true},
        {{960, 1440}, {683, 1024}, chip, false}, {{960, 1440}, {640, 960}, chip, false},
        {{960, 1440}, {960, 1440}, 2048, false}, {{640, 1136}, {640, 1136}, chip, false},
        {{640, 1136}, {811, 1440}, chip, true},  {{320, 480}, {320, 480}, chip, false},
        {{320, 480}, {960, 1440}, chip, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.frame.height << " shown " << expected.shown.height);
        restart(expected.frame);
        const int resolutionType = Utils::GetResolutionType();
        const float contentScale = view().contentScale();
        desktop::PictureChoice().follow(expected.shown, expected.largestTexture);
        EXPECT_EQ(assets().sharperFolder(), expected.large ? "large" : "");
        EXPECT_EQ(Utils::GetResolutionType(), resolutionType) << "the game sees the screen it fitted";
        EXPECT_EQ(view().contentScale(), contentScale);
    }
}

/// Sizes in points, what the game measures bodies by, of pictures, sheet frames and particles.
std::vector<SpriteFrame> samples() {
    std::vector<SpriteFrame> frames;
    for (const char* picture : {"spaceship1.png", "Asteroid_solar1.png", "bg.png", "window_icon.png"})
        frames.push_back(assets().picture(picture));
    assets().loadSheet("zib1_anim.plist");
    frames.push_back(assets().frame("zibpy1.png"));
    for (const auto& emitter : assets().particles("heatball.plist").emitters)
        frames.push_back(emitter.frame);
    return frames;
}

TEST_F(PicturesTest, LargePicturesHaveTheSizesOfTheFittedOnesAndATexelForEveryPixelOfATallWindow) {
    // A window 1,440 pixels high shows the design area, and so the medium and small frames, at a pixel a point;
    // the tall phone's frame has a content scale of its own, with 0.889 pixels a point.
    const struct {
        Size frame;
        float texelsPerPoint;
    } cases[] = {{{960, 1440}, 1}, {{320, 480}, 1}, {{640, 1136}, 1.125f}};
    for (const auto& [frame, texelsPerPoint] : cases) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        const std::vector<SpriteFrame> fitted = samples();
        assets().setSharperFolder("large");
        const std::vector<SpriteFrame> large = samples();
        ASSERT_EQ(large.size(), fitted.size());
        for (std::size_t i = 0; i < large.size(); ++i) {
            EXPECT_EQ(large[i].size, fitted[i].size) << i;
            EXPECT_NE(large[i].texture, fitted[i].texture) << i;
            EXPECT_NEAR(large[i].pixels.size.width / large[i].size.width, texelsPerPoint, 0.03f) << i;
            EXPECT_NEAR(large[i].pixels.size.height / large[i].size.height, texelsPerPoint, 0.03f) << i;
        }
    }
}

} // namespace
} // namespace game
