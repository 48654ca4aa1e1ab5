#include "AddressSpace.h"

#include "WhatEnded.h"

#include "engine/Log.h"
#include "engine/render/window/RasteriserThreads.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

namespace desktop {
namespace {

constexpr std::size_t megabyte = std::size_t{1} << 20;

/// What a thread that is started with no attributes of its own sets aside for its stack.
std::size_t newThreadsStack() {
    pthread_attr_t defaults;
    std::size_t stack = 8 * megabyte;
    if (pthread_getattr_default_np(&defaults) == 0) {
        pthread_attr_getstacksize(&defaults, &stack);
        pthread_attr_destroy(&defaults);
    }
    return stack;
}

/// Rounded up, so that a limit said to fall short is always said to be below the need.
std::string megabytes(std::size_t bytes) {
    return std::to_string((bytes + megabyte - 1) / megabyte) + " MB";
}

} // namespace

std::size_t WindowRoom::ofThreads(int threads, std::size_t stack) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return 2 * static_cast<std::size_t>(threads) * (stack + page);
}

std::size_t WindowRoom::leastLimit(std::size_t inUse, int threads, std::size_t stack) {
    return std::max(gameBesideThreads, inUse + driverBesideThreads) + ofThreads(threads, stack);
}

std::size_t addressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmSize:"))
            continue;
        const std::string_view text = std::string_view(line).substr(line.find_first_not_of(" \t", 7));
        std::size_t kilobytes = 0;
        std::from_chars(text.data(), text.data() + text.size(), kilobytes);
        return kilobytes * 1024;
    }
    return 0;
}

std::optional<std::size_t> addressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<std::size_t>(limit.rlim_cur);
}

void requireRoomForTheWindow() {
    const std::optional<std::size_t> limit = addressSpaceLimit();
    if (!limit)
        return;
    const int threads = engine::rasteriserThreadsStarted();
    const std::size_t inUse = addressSpaceInUse();
    const std::size_t least = WindowRoom::leastLimit(inUse, threads, newThreadsStack());
    // The need is said as the player's line says it, so that the log and the line give one figure.
    engine::log("address space before the window: %zu MB in use; the window needs a limit of %s on %d rasteriser "
                "threads, and it is %zu MB",
                inUse / megabyte, megabytes(least).c_str(), threads, *limit / megabyte);
    // The threads are named, since the need grows with them and the environment may set them (LP_NUM_THREADS).
    const std::string onThreads = threads == 0   ? ""
                                  : threads == 1 ? " and its rasteriser thread"
                                                 : " and its " + std::to_string(threads) + " rasteriser threads";
    if (*limit < least)
        throw NoRoom("with its graphics driver" + onThreads + ", it needs some " + megabytes(least) +
                     " of address space, and the limit is " + std::to_string(*limit / megabyte) + " MB");
}

} // namespace desktop
