// The room that the window is given in the address space, against what the game was seen to need.

#include "proj.desktop/window/AddressSpace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/mman.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr std::size_t megabyte = 1 << 20;

TEST(AddressSpaceTest, EachDeviceNeedsMoreThanTheGameWasSeenToRunOutWithinAndNoMoreThanItWasSeenToPlayIn) {
    struct Seen {
        const char* what;
        FramesDrawnBy device;
        /// Mapped before the window, in MB, and the threads that the environment and the cores gave.
        std::size_t inUse;
        WindowRoom::Threads threads;
        /// The highest limit within which the game crashed or ran out of memory in a run, and one within which it
        /// played in every run, in MB.
        std::size_t ranOutWithin, playedWithin;
    };
    const std::size_t stack = 8 * megabyte;
    const Seen seen[] = {
        // Through a software OpenGL driver, the window's check taken out.
        {"level 61 on 2 rasteriser threads", FramesDrawnBy::openGl, 39, {2, 2}, 680, 720},
        // Filled on the processor, the window's check taken out: the rasteriser threads that the cores would give a
        // driver are never started, and no limit that a driver would need is asked.
        {"level 61 at 960x1440 on 2 threads", FramesDrawnBy::processor, 31, {2, 2}, 343, 683},
        {"level 61 at 1280x1600 on 4 threads", FramesDrawnBy::processor, 31, {4, 4}, 346, 683},
        {"a first start's comic at 1280x1600 on 4 threads", FramesDrawnBy::processor, 31, {4, 4}, 334, 683},
        // With the atlas's texture made in the first frame, beside the first pictures decoded: the check in.
        {"level 61 at 960x1440 on 2 threads, the atlas made at once", FramesDrawnBy::processor, 32, {2, 2}, 450, 489},
        // With much mapped before the window, as where a software driver is loaded in the game's process and let go.
        {"level 61 at 960x1440 on 2 threads beside a driver let go", FramesDrawnBy::processor, 427, {2, 2}, 560, 683},
    };
    for (const Seen& run : seen) {
        const std::size_t need = WindowRoom::leastLimit(run.device, run.inUse * megabyte, run.threads, stack);
        EXPECT_GT(need, run.ranOutWithin * megabyte) << run.what;
        EXPECT_LE(need, run.playedWithin * megabyte) << run.what;
    }
}

TEST(AddressSpaceTest, WhereTheProcessorFillsTheFramesOnlyItsOwnThreadsCountBesideWhatIsMapped) {
    const std::size_t stack = 8 * megabyte;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto need = [stack](std::size_t inUse, WindowRoom::Threads threads) {
        return WindowRoom::leastLimit(FramesDrawnBy::processor, inUse, threads, stack);
    };
    // No driver starts its threads, however many the environment would give it.
    EXPECT_EQ(need(31 * megabyte, {32, 2}), need(31 * megabyte, {0, 2}));
    // A stack and its guard page for each filling thread but the drawing thread.
    EXPECT_EQ(need(31 * megabyte, {0, 4}) - need(31 * megabyte, {0, 1}), 3 * (stack + page));
    // What a driver let go of left mapped counts in full once it is more than play would have set aside itself.
    EXPECT_EQ(need(900 * megabyte, {0, 2}) - need(800 * megabyte, {0, 2}), 100 * megabyte);
}

TEST(AddressSpaceTest, WhereOpenGlDrawsEachRasteriserThreadTakesTwoStacksAndTheDriversShareComesOnTopOfTheGames) {
    const std::size_t stack = 8 * megabyte;
    const auto need = [stack](std::size_t inUse, WindowRoom::Threads threads) {
        return WindowRoom::leastLimit(FramesDrawnBy::openGl, inUse, threads, stack);
    };
    // Each rasteriser thread sets aside two stacks and their guard pages, whatever else the window takes.
    const std::size_t threads = need(39 * megabyte, {15, 1}) - need(39 * megabyte, {0, 1});
    EXPECT_GT(threads, 30 * stack);
    EXPECT_LT(threads, 30 * stack + megabyte);
    // And once the game holds much already, the driver's share comes on top of it.
    EXPECT_EQ(need(1200 * megabyte, {2, 2}) - need(1100 * megabyte, {2, 2}), 100 * megabyte);
}

TEST(AddressSpaceTest, WhereTheGameHoldsMuchBeforeItsWindowTheDriversOwnShareComesOnTopOfIt) {
    // A bare SDL window on the software driver with no rasteriser thread (LP_NUM_THREADS=0), in three runs alike:
    // making its OpenGL context mapped 286 MB beyond what the process held before, and its first ten frames 321 MB.
    // So a game that already holds more than the window needs of its own needs room for at least the context beyond
    // it, or the driver crashes, and asks for little more than the frames' share, or it refuses limits it plays in.
    const std::size_t stack = 8 * megabyte;
    for (const std::size_t inUse : {700 * megabyte, 1100 * megabyte}) {
        const std::size_t beyond = WindowRoom::leastLimit(FramesDrawnBy::openGl, inUse, {0, 1}, stack) - inUse;
        EXPECT_GE(beyond, 286 * megabyte) << inUse / megabyte << " MB in use";
        EXPECT_LE(beyond, 330 * megabyte) << inUse / megabyte << " MB in use";
    }
}

TEST(AddressSpaceTest, TheThreadsThatFillFramesCountWhereTheyTakeMoreThanTheDriversBeforeThem) {
    // Level 61 on four cores with LP_NUM_THREADS=0: the driver starts no rasteriser thread, and the game fills its
    // frames on four threads once the driver has gone. Counted on the driver's threads alone, its need is 680 MB, and
    // it ran out of memory in play in two of six runs within 681.
    const std::size_t stack = 8 * megabyte;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    EXPECT_GT(WindowRoom::leastLimit(FramesDrawnBy::openGl, 39 * megabyte, {0, 4}, stack), 681 * megabyte);
    // A stack and its guard page for each but the drawing thread.
    EXPECT_EQ(WindowRoom::leastLimit(FramesDrawnBy::openGl, 39 * megabyte, {0, 4}, stack) -
                  WindowRoom::leastLimit(FramesDrawnBy::openGl, 39 * megabyte, {0, 1}, stack),
              3 * (stack + page));
    // They start after the driver's have gone: where the driver's take more, the game's add nothing.
    EXPECT_EQ(WindowRoom::leastLimit(FramesDrawnBy::openGl, 39 * megabyte, {2, 2}, stack),
              WindowRoom::leastLimit(FramesDrawnBy::openGl, 39 * megabyte, {2, 1}, stack));
}

TEST(AddressSpaceTest, WhatIsInUseIsTheProcesssWholeMappingNowAndFollowsIt) {
    // The kernel's other account of it: the first field of statm, in pages.
    const auto mapped = [] {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    };
    EXPECT_NEAR(static_cast<double>(addressSpaceInUse()), static_cast<double>(mapped()), 4.0 * megabyte);
    // The allocator may give back a few pages of its own between two readings, as it trims its heap.
    constexpr std::size_t allocatorsOwn = megabyte;
    const std::size_t before = addressSpaceInUse();
    constexpr std::size_t reserved = 256 * megabyte;
    void* const region = mmap(nullptr, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(region, MAP_FAILED);
    const std::size_t after = addressSpaceInUse();
    munmap(region, reserved);
    EXPECT_GE(after + allocatorsOwn, before + reserved);
    EXPECT_LT(after, before + reserved + 16 * megabyte);
    EXPECT_LT(addressSpaceInUse(), after - reserved + 16 * megabyte) << "what was let go of is no longer in use";
}

} // namespace
} // namespace desktop
