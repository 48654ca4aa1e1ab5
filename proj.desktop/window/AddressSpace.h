// The room in the address space that the window and play need, and the check, before the window opens, that a limit
// on it (`ulimit -v`) leaves that room: for the device that will draw the frames.

#pragma once

#include <cstddef>
#include <optional>

namespace desktop {

/// Who draws the window's frames, as the window chose before it opens.
enum class FramesDrawnBy {
    /// OpenGL, on a graphics chip: its driver maps its libraries, its stores and its threads.
    openGl,
    /// The processor, by this process: no OpenGL is loaded, and threads of the game's own fill the frames.
    processor,
};

/// What opening the window and playing take of the address space. A graphics driver left short of it does not
/// survive: it crashes, or aborts with a heap of its own corrupted, rather than failing. Where the game fills its
/// frames itself, play short of it ends after the window has shown: mostly with the game's own line, but now and then
/// in a crash of the music's decoder, which uses what it allocates unchecked. So the room is looked for before the
/// window opens, and what is counted is what the device chosen will map.
struct WindowRoom {
    /// Where OpenGL draws: what the game holds once its window is open and the driver has compiled what the first
    /// scene draws, with no thread of the driver's, the first scene's pictures among it. Measured, on an earlier
    /// build, through the software driver, which this build no longer draws through: a chip's driver that needs more
    /// is not foreseen.
    static constexpr std::size_t gameBesideThreads = std::size_t{680} << 20;
    /// Where OpenGL draws: what the driver alone sets aside beyond what the game held before it, however far the
    /// first scene has come.
    static constexpr std::size_t driverBesideThreads = std::size_t{320} << 20;
    /// Where the processor fills the frames: what the game holds in play, its own start included, beside the stacks of
    /// the threads that fill them. That is the allocator's arenas, the window's pixels, and a scene's pictures as they
    /// are decoded on threads of their own, with those threads' stacks. Measured on 05de24d with no OpenGL loaded, on a
    /// display without GLX, the window's check taken out: the least limit within which level 61 and a first start's
    /// comic played in three runs in a row, at 960x1440 and 1280x1600 windows and on 2 and 4 filling threads, was 234
    /// to 351 MB, and beside the filling threads' stacks at most 340 MB (level 61 at 960x1440 on 2 threads, which ran
    /// out of memory in play in runs within 313 to 343 MB). Play peaked at 458 to 492 MB with no limit. Since the
    /// atlas's texture is made in the first frame, beside the first pictures decoded on their threads, level 61 at
    /// 960x1440 on 2 threads ran out of memory in 2 of 12 runs within 440 and within 450 MB, and played in 12 of 12
    /// within 460, 480 and 500 and in 18 of 18 within the 489 MB then asked for (ed1406c).
    static constexpr std::size_t plainGameBesideThreads = std::size_t{480} << 20;
    /// Where the processor fills the frames: what play takes beyond what is mapped before the window, where that is
    /// much. Measured on a build that asked the display for OpenGL in this process, where a software driver loaded
    /// and let go left some 400 MB mapped, the allocator's arenas among it serving play after it: with 427 MB mapped
    /// before the window on 2 filling threads, level 61 ran out of memory in play in one of four runs within 560 MB
    /// and played in every run within 600, 640, 683 and 720. This leaves 55 MB or more beyond it, and with the check
    /// in it played in four runs of four within what it then asks for. Now that a process of its own asks, some 31 MB
    /// is mapped before the window and `plainGameBesideThreads` is the larger; this holds where anything else has
    /// mapped much by then.
    static constexpr std::size_t plainPlayBeyondInUse = std::size_t{220} << 20;

    /// Bytes that the driver's threads set aside: two a rasteriser thread (one draws, one runs compute work), each
    /// with a stack of `stack` bytes and a guard page.
    static std::size_t ofThreads(int threads, std::size_t stack);
    /// Bytes that the threads which fill frames on the processor set aside: a stack and its guard page for each but
    /// the drawing thread.
    static std::size_t ofFillingThreads(int threads, std::size_t stack);
    /// The threads that a software driver would start as the window opens (`rasteriserThreadsStarted`), and those
    /// that the game fills its frames on where it fills them (`fillingThreads`).
    struct Threads {
        int rasterising = 0, filling = 1;
    };
    /// The least limit that leaves the window room, with `inUse` bytes mapped before it opens. Where the processor
    /// fills the frames: the larger of `plainGameBesideThreads` and `inUse` + `plainPlayBeyondInUse`, and
    /// `ofFillingThreads`; the rasteriser threads are never started. Where OpenGL draws: the larger of
    /// `gameBesideThreads` and `inUse` + `driverBesideThreads`, and the larger of `ofThreads` and `ofFillingThreads`,
    /// as a driver found only then to fill its pixels on the processor is let go and the game fills them after it.
    /// What the player is told, rounded up.
    static std::size_t leastLimit(FramesDrawnBy device, std::size_t inUse, Threads threads, std::size_t stack);
};

/// Bytes of address space that the process has mapped.
std::size_t addressSpaceInUse();
/// The limit on it (`ulimit -v`), if there is one.
std::optional<std::size_t> addressSpaceLimit();

/// Throws `NoRoom`, saying how much the window needs, on which device and how many threads, if the limit on address
/// space leaves it too little: for this process as it stands, with the threads that the environment and the cores give
/// the device, and the stack that a new thread would have.
void requireRoomForTheWindow(FramesDrawnBy device);

} // namespace desktop
