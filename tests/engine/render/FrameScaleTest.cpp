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

TEST(FrameScale, TheDriversSettingCountsBeforeTheCores) {
    EXPECT_EQ(rasteriserThreadsFor("2", 15), 2);
    EXPECT_EQ(rasteriserThreadsFor(std::nullopt, 15), 15);
    // None beside the thread that draws.
    EXPECT_EQ(rasteriserThreadsFor("0", 15), 1);
    // A setting that is no count of threads leaves the cores.
    for (const char* unread : {"", "two", "-3"})
        EXPECT_EQ(rasteriserThreadsFor(unread, 15), 15) << unread;
    EXPECT_GE(usableCores(), 1);
}

} // namespace
} // namespace engine
