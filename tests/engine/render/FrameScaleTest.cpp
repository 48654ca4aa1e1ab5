#include "engine/render/FrameScale.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameScale, OnlyARasteriserWithFewThreadsDrawsSmaller) {
    struct Case {
        bool software;
        int threads;
        bool smaller;
    };
    for (const auto [software, threads, smaller] : {Case{true, 1, true}, Case{true, 2, true}, Case{true, 15, false},
                                                    Case{true, 64, false}, Case{false, 1, false}}) {
        EXPECT_EQ(frameScaleFor(software, threads) < 1, smaller)
            << (software ? "software, " : "a chip, ") << threads << " threads";
    }
}

TEST(FrameScale, TheDriversThreadsAreCountedAsItCountsThem) {
    const struct {
        const char* setting;
        int cores;
        int threads;
    } cases[] = {
        {nullptr, 15, 15}, {nullptr, 1, 0}, {"", 4, 4},    {"2", 15, 2},    {"0", 15, 0},
        {"64", 2, 32},     {"-3", 2, 32},   {"abc", 8, 8}, {"0x10", 2, 16}, {"6 threads", 2, 6},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(rasteriserThreadsStarted(expected.setting, expected.cores), expected.threads)
            << (expected.setting ? expected.setting : "unset") << " on " << expected.cores << " cores";
}

TEST(FrameScale, AsManyThreadsFillAsTheDriverStartsAndTheCoresLetRun) {
    // None started leaves the thread that draws; more than the cores take turns on them.
    EXPECT_EQ(rasteriserThreadsFilling(0, 15), 1);
    EXPECT_EQ(rasteriserThreadsFilling(2, 15), 2);
    EXPECT_EQ(rasteriserThreadsFilling(8, 2), 2);
    EXPECT_GE(usableCores(), 1);
    EXPECT_LE(usableCores(), coresByAffinity());
}

} // namespace
} // namespace engine
