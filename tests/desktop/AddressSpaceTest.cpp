#include "proj.desktop/window/AddressSpace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/mman.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr std::size_t megabyte = 1 << 20;

TEST(AddressSpaceTest, TheWindowNeedsMoreThanTheGameWasSeenToCrashWithinAndLessThanItWasSeenToPlayIn) {
    // Level 61 on two rasteriser threads, the window's check taken out: the driver crashed under limits of 460 and
    // 530 MB, and the game ran out of memory at 540. With its frames filled on the processor, it ran out of memory in
    // play in one of six runs within 640 MB and two of four within 680, and played in every run within 700, 720 and
    // 740. Before the window, the game had 39 MB mapped.
    const std::size_t stack = 8 * megabyte;
    EXPECT_GT(WindowRoom::leastLimit(39 * megabyte, {2, 2}, stack), 680 * megabyte);
    EXPECT_LE(WindowRoom::leastLimit(39 * megabyte, {2, 2}, stack), 720 * megabyte);
    // Each rasteriser thread sets aside two stacks and their guard pages, whatever else the window takes.
    const std::size_t threads =
        WindowRoom::leastLimit(39 * megabyte, {15, 1}, stack) - WindowRoom::leastLimit(39 * megabyte, {0, 1}, stack);
    EXPECT_GT(threads, 30 * stack);
    EXPECT_LT(threads, 30 * stack + megabyte);
    // And once the game holds much already, the driver's share comes on top of it.
    EXPECT_EQ(WindowRoom::leastLimit(1200 * megabyte, {2, 2}, stack) -
                  WindowRoom::leastLimit(1100 * megabyte, {2, 2}, stack),
              100 * megabyte);
}

TEST(AddressSpaceTest, WhereTheGameHoldsMuchBeforeItsWindowTheDriversOwnShareComesOnTopOfIt) {
    // A bare SDL window on the software driver with no rasteriser thread (LP_NUM_THREADS=0), in three runs alike:
    // making its OpenGL context mapped 286 MB beyond what the process held before, and its first ten frames 321 MB.
    // So a game that already holds more than the window needs of its own needs room for at least the context beyond
    // it, or the driver crashes, and asks for little more than the frames' share, or it refuses limits it plays in.
    const std::size_t stack = 8 * megabyte;
    for (const std::size_t inUse : {700 * megabyte, 1100 * megabyte}) {
        const std::size_t beyond = WindowRoom::leastLimit(inUse, {0, 1}, stack) - inUse;
        EXPECT_GE(beyond, 286 * megabyte) << inUse / megabyte << " MB in use";
        EXPECT_LE(beyond, 330 * megabyte) << inUse / megabyte << " MB in use";
    }
}

TEST(AddressSpaceTest, TheThreadsThatFillFramesCountWhereTheyTakeMoreThanTheDriversBeforeThem) {
    // Level 61 on four cores with LP_NUM_THREADS=0: the driver starts no rasteriser thread, and the game fills its
    // frames on four threads once the driver has gone. Its need was counted as 680 MB, on the driver's threads alone,
    // and it ran out of memory in play in two of six runs within 681.
    const std::size_t stack = 8 * megabyte;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    EXPECT_GT(WindowRoom::leastLimit(39 * megabyte, {0, 4}, stack), 681 * megabyte);
    // A stack and its guard page for each but the drawing thread.
    EXPECT_EQ(WindowRoom::leastLimit(39 * megabyte, {0, 4}, stack) -
                  WindowRoom::leastLimit(39 * megabyte, {0, 1}, stack),
              3 * (stack + page));
    // They start after the driver's have gone: where the driver's take more, the game's add nothing.
    EXPECT_EQ(WindowRoom::leastLimit(39 * megabyte, {2, 2}, stack),
              WindowRoom::leastLimit(39 * megabyte, {2, 1}, stack));
}

TEST(AddressSpaceTest, WhatIsInUseIsTheProcesssWholeMappingNowAndFollowsIt) {
    // The kernel's other account of it: the first field of statm, in pages.
    const auto mapped = [] {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    };
    const std::size_t before = addressSpaceInUse();
    EXPECT_NEAR(static_cast<double>(before), static_cast<double>(mapped()), 4.0 * megabyte);
    constexpr std::size_t reserved = 256 * megabyte;
    void* const region = mmap(nullptr, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(region, MAP_FAILED);
    const std::size_t after = addressSpaceInUse();
    munmap(region, reserved);
    EXPECT_GE(after, before + reserved);
    EXPECT_LT(after, before + reserved + 16 * megabyte);
    EXPECT_LT(addressSpaceInUse(), after - reserved + 16 * megabyte) << "what was let go of is no longer in use";
}

} // namespace
} // namespace desktop
