// What the rest of the game leans on: the same random sequence on every run, a window asked for upright and of a
// sensible size, a clock that keeps the game's pace at any refresh rate, and a view that fits the design to the screen.

#include "engine/Clock.h"
#include "engine/Host.h"
#include "engine/Random.h"
#include "engine/render/View.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(Random, IsTheUnseededSequenceWhoeverElseDrawsFromIt) {
    randomInt();
    resetRandom();
    for (const long expected : {0L, 2116118L, 89401895L, 379337186L}) {
        EXPECT_EQ(randomInt(), expected);
        lrand48();
    }
}

TEST(Host, FramesAreUprightAndOfSensibleSizes) {
    EXPECT_EQ(parseFrame("960x1440"), (Size{960, 1440}));
    EXPECT_EQ(parseFrame("800x800"), (Size{800, 800}));
    for (const char* wrong : {"1440x900", "961x960", "960x", "99x1440", "960x1440x2", "-960x1440"}) {
        try {
            parseFrame(wrong);
            ADD_FAILURE() << wrong;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos);
        }
    }
}

TEST(FrameClock, KeepsPaceOnAnyDisplayAndDropsAStall) {
    for (const int rate : {30, 60, 75, 144}) {
        FrameClock clock;
        int ticks = 0;
        for (int frame = 0; frame < 10 * rate; ++frame) {
            ticks += clock.advance(1.0 / rate);
        }
        EXPECT_NEAR(ticks, 600, 1) << rate;
        EXPECT_LE(clock.advance(30), 5);
        EXPECT_EQ(clock.advance(0), 0);
    }
}

TEST(View, NoBorderCutsTheOverflowAndExactFitStretches) {
    View view({1000, 1000});
    view.setDesignResolution({500, 800}, FitPolicy::NoBorder);
    EXPECT_EQ(view.visibleArea().size, (Size{500, 500}));
    EXPECT_EQ(view.toScene({0, 0}), (Vec2{0, 650}));
    EXPECT_EQ(view.toFrame({500, 150}), (Vec2{1000, 1000}));

    view.setDesignResolution({500, 800}, FitPolicy::ExactFit);
    EXPECT_EQ(view.toScene({1000, 0}), (Vec2{500, 800}));
}

} // namespace
} // namespace engine
