#include "proj.desktop/AddressSpace.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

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
