#include "engine/render/FrameScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

using std::chrono::duration;

constexpr duration<double> period{1.0 / 60};

/// The scale after `frames` frames, each busy for the share of its period that `busy` gives for its scale and index.
float scaleAfter(FrameScale& scale, int frames, const std::function<double(float scale, int frame)>& busy) {
    for (int i = 0; i < frames; ++i)
        scale.frameTook(period * busy(scale.scale(), i), period);
    return scale.scale();
}

/// A scene whose frames fill `atFullScale` of their period at the window's pixels, and less with fewer pixels.
std::function<double(float, int)> scene(double atFullScale) {
    return [=](float scale, int) { return atFullScale * scale * scale; };
}

TEST(FrameScale, FramesThatKeepTheirPaceStayAtTheWindowsPixels) {
    FrameScale scale(true);
    EXPECT_EQ(scaleAfter(scale, 2000, scene(0.75)), 1.0f);
    // One heavy frame in twelve, as a scene's start or a burst of smoke gives.
    EXPECT_EQ(scaleAfter(scale, 2000, [](float, int frame) { return frame % 12 == 0 ? 2.0 : 0.5; }), 1.0f);
}

TEST(FrameScale, FramesThatTakeTooLongAreDrawnAStepSmallerUntilTheyKeepPace) {
    struct Case {
        double atFullScale;
        float settles;
    };
    // 1.0 is still too busy at three quarters of the side (0.56), 1.6 even at half (0.4 a frame stays too busy).
    for (const auto [atFullScale, settles] : {Case{0.9, 0.75f}, Case{1.0, 0.75f}, Case{1.5, 0.5f}, Case{4.0, 0.5f}}) {
        FrameScale scale(true);
        EXPECT_EQ(scaleAfter(scale, 600, scene(atFullScale)), settles) << atFullScale << " of a frame";
        // And it stays there: the frames do not predict that the larger one would keep pace.
        EXPECT_EQ(scaleAfter(scale, 2000, scene(atFullScale)), settles) << atFullScale << " of a frame";
    }
    // Half a second of busy frames is enough.
    FrameScale scale(true);
    EXPECT_EQ(scaleAfter(scale, 45, scene(1.2)), 0.75f);
}

TEST(FrameScale, LightFramesGrowBackToTheWindowsPixelsOnlyWhereTheyWouldKeepPace) {
    FrameScale scale(true);
    ASSERT_EQ(scaleAfter(scale, 600, scene(3.0)), 0.5f);
    // A lighter scene: 0.5 of a frame at the window's pixels is predicted at 0.5 / 0.5^2 * 0.75^2 from half the side.
    EXPECT_EQ(scaleAfter(scale, 200, scene(0.5)), 0.5f) << "grew before four seconds told";
    EXPECT_EQ(scaleAfter(scale, 100, scene(0.5)), 0.75f);
    EXPECT_EQ(scaleAfter(scale, 600, scene(0.5)), 1.0f);
    // Frames at 0.65 of their period at three quarters would be predicted past the room at the window's pixels.
    FrameScale held(true);
    ASSERT_EQ(scaleAfter(held, 600, scene(1.2)), 0.75f);
    float largest = 0;
    scaleAfter(held, 2000, [&](float scale, int) {
        largest = std::max(largest, scale);
        return scale < 1 ? 0.4 : 1.2;
    });
    EXPECT_EQ(largest, 0.75f) << "grew where it could not keep pace";
}

TEST(FrameScale, TheFramesJustAfterAChangeAreNotJudged) {
    // At a new size the first frames draw the sky's buffer whole; were they judged, they would step it down again.
    FrameScale scale(true);
    int sinceChange = 0;
    float last = 1;
    const float settled = scaleAfter(scale, 1200, [&](float now, int) {
        sinceChange = now == last ? sinceChange + 1 : 0;
        last = now;
        return sinceChange < 10 ? 3.0 : 1.0 * now * now;
    });
    EXPECT_EQ(settled, 0.75f);
}

TEST(FrameScale, AGraphicsChipDrawsAtTheWindowsPixels) {
    FrameScale scale(false);
    EXPECT_EQ(scaleAfter(scale, 600, scene(4.0)), 1.0f);
}

} // namespace
} // namespace engine
