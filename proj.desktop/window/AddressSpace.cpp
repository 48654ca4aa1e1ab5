// How much of the address space the process maps and may map, and the check that the window has room in it.

#include "AddressSpace.h"

#include "RasteriserThreads.h"
#include "proj.desktop/ending/NoRoom.h"

#include "engine/Log.h"
#include "engine/render/fill/FillingThreads.h"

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

/// The device and the threads that count, as the player's line names them: they set the need, and the environment may
/// set the driver's (LP_NUM_THREADS).
std::string drawingOn(FramesDrawnBy device, WindowRoom::Threads threads, std::size_t stack) {
    if (device == FramesDrawnBy::processor)
        return "with its frames filled on the processor on " + engine::onThreads(threads.filling);
    const int rasterising = threads.rasterising;
    return "with its graphics driver" +
           (WindowRoom::ofFillingThreads(threads.filling, stack) > WindowRoom::ofThreads(rasterising, stack)
                ? " and the " + std::to_string(threads.filling) + " threads that fill its frames"
            : rasterising == 0 ? std::string()
            : rasterising == 1 ? std::string(" and its rasteriser thread")
                               : " and its " + std::to_string(rasterising) + " rasteriser threads");
}

} // namespace

std::size_t WindowRoom::ofThreads(int threads, std::size_t stack) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return 2 * static_cast<std::size_t>(threads) * (stack + page);
}

std::size_t WindowRoom::ofFillingThreads(int threads, std::size_t stack) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return static_cast<std::size_t>(std::max(threads - 1, 0)) * (stack + page);
}

std::size_t WindowRoom::leastLimit(FramesDrawnBy device, std::size_t inUse, Threads threads, std::size_t stack) {
    if (device == FramesDrawnBy::processor)
        return std::max(plainGameBesideThreads, inUse + plainPlayBeyondInUse) +
               ofFillingThreads(threads.filling, stack);
    return std::max(gameBesideThreads, inUse + driverBesideThreads) +
           std::max(ofThreads(threads.rasterising, stack), ofFillingThreads(threads.filling, stack));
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

void requireRoomForTheWindow(FramesDrawnBy device) {
    const std::optional<std::size_t> limit = addressSpaceLimit();
    if (!limit)
        return;
    const WindowRoom::Threads threads{device == FramesDrawnBy::openGl ? rasteriserThreadsStarted() : 0,
                                      engine::fillingThreads()};
    const std::size_t stack = newThreadsStack();
    const std::size_t inUse = addressSpaceInUse();
    const std::size_t least = WindowRoom::leastLimit(device, inUse, threads, stack);
    const std::string drawing = drawingOn(device, threads, stack);
    // The need is said as the player's line says it, so that the log and the line give one figure.
    engine::log("address space before the window: %zu MB in use; %s, the window needs a limit of %s, and it is %zu MB",
                inUse / megabyte, drawing.c_str(), megabytes(least).c_str(), *limit / megabyte);
    if (*limit < least)
        throw NoRoom(drawing + ", it needs some " + megabytes(least) + " of address space, and the limit is " +
                     std::to_string(*limit / megabyte) + " MB");
}

} // namespace desktop
