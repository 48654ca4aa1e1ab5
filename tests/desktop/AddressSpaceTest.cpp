#include "proj.desktop/AddressSpace.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(AddressSpaceTest, TheDriversThreadsAreCountedAsItCountsThem) {
    const struct {
        const char* setting;
        int cores;
        int threads;
    } cases[] = {
        {nullptr, 15, 15}, {nullptr, 1, 0}, {"", 4, 4},    {"2", 15, 2},    {"0", 15, 0},
        {"64", 2, 32},     {"-3", 2, 32},   {"abc", 8, 8}, {"0x10", 2, 16}, {"6 threads", 2, 6},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(WindowRoom::threadsFor(expected.setting, expected.cores), expected.threads)
            << (expected.setting ? expected.setting : "unset") << " on " << expected.cores << " cores";
}

TEST(AddressSpaceTest, TheWindowNeedsTheGamesShareOrTheDriversBesideWhatIsInUseAndTwoStacksAThread) {
    constexpr std::size_t megabyte = 1 << 20;
    const std::size_t stack = 8 * megabyte;
    const std::size_t threads = WindowRoom::ofThreads(15, stack);
    EXPECT_GT(threads, 30 * stack);
    EXPECT_LT(threads, 30 * stack + megabyte);
    EXPECT_EQ(WindowRoom::leastLimit(40 * megabyte, 15, stack), WindowRoom::gameBesideThreads + threads);
    const std::size_t large = WindowRoom::gameBesideThreads;
    EXPECT_EQ(WindowRoom::leastLimit(large, 15, stack), large + WindowRoom::driverBesideThreads + threads);
}

} // namespace
} // namespace desktop
