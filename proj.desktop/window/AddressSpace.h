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
    /// Where OpenGL draws: the least that the game holds beside the driver's threads once its window is open and the
    /// driver has compiled what the first scene draws, that scene's pictures among it.
    static constexpr std::size_t gameBesideThreads = std::size_t{680} << 20;
    /// Where OpenGL draws: what the driver alone sets aside beyond what the game held before it, however far the
    /// first scene has come.
    static constexpr std::size_t driverBesideThreads = std::size_t{320} << 20;
    /// Where the processor fills the frames: what the game holds in play, its own start included, beside the stacks of
    /// the threads that fill them, which is the allocator's arenas, the window's pixels, and a scene's pictures as they
    /// are decoded on threads of their own, with those threads' stacks.
    static constexpr std::size_t plainGameBesideThreads = std::size_t{480} << 20;
    /// Where the processor fills the frames: what play takes beyond what is mapped before the window opens, which is
    /// the bound where something loaded before it, as a library may be, has mapped much.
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
