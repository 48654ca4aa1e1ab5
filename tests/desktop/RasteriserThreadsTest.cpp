// How many threads a software OpenGL driver will start, counted as the driver counts them, so that the room kept for
// a window drawn by OpenGL is neither too small for them nor wasted.

#include "proj.desktop/window/RasteriserThreads.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(RasteriserThreads, AreCountedAsTheDriverCountsThem) {
    const struct {
        const char* setting;
        int cores;
        int threads;
    } cases[] = {
        {nullptr, 15, 15}, {nullptr, 2, 2}, {nullptr, 1, 0}, {"", 4, 4},      {"2", 15, 2},        {"0", 15, 0},
        {"64", 2, 32},     {"-3", 2, 32},   {"abc", 8, 8},   {"0x10", 2, 16}, {"6 threads", 2, 6},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(rasteriserThreadsStarted(expected.setting, expected.cores), expected.threads)
            << (expected.setting ? expected.setting : "unset") << " on " << expected.cores << " cores";
}

TEST(RasteriserThreads, ForThisProcessTheSettingComesFromItsEnvironment) {
    const char* const was = std::getenv("LP_NUM_THREADS");
    const std::string kept = was ? was : "";
    setenv("LP_NUM_THREADS", "5", 1);
    EXPECT_EQ(rasteriserThreadsStarted(), 5);
    if (was)
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

} // namespace
} // namespace desktop
