#pragma once

#include <cstddef>
#include <optional>

namespace desktop {

/// What opening the window takes of the address space, which the software graphics driver, left short of it, does
/// not survive: it crashes, or aborts with a heap of its own corrupted, rather than failing. So the room is looked for
/// before the window opens.
struct WindowRoom {
    /// What the game holds once its window is open and the driver has compiled what the first scene draws, with no
    /// rasteriser thread: its own start, the driver's libraries, its compiler's arenas and the code that it makes,
    /// and the first scene's pictures, built meanwhile. Short of it, the compiler aborts as the first picture is drawn;
    /// and where the frames are filled on the processor, which lets the driver go, what the first frames decode at
    /// once on threads of their own comes on top of what the driver leaves mapped, and the game runs out in play.
    static constexpr std::size_t gameBesideThreads = std::size_t{680} << 20;
    /// What the driver alone sets aside beside its threads, however far the first scene has come.
    static constexpr std::size_t driverBesideThreads = std::size_t{320} << 20;
    /// Bytes that its threads set aside: two a rasteriser thread (one draws, one runs compute work), each with a stack
    /// of `stack` bytes and a guard page.
    static std::size_t ofThreads(int threads, std::size_t stack);
    /// Bytes that the threads which fill frames on the processor set aside, where the game fills them: a stack and its
    /// guard page for each but the drawing thread. They start once the driver has let its own go, and follow the
    /// cores, not the driver's setting: so the larger of the two counts.
    static std::size_t ofFillingThreads(int threads, std::size_t stack);
    /// The threads that the driver starts as the window opens (`rasteriserThreadsStarted`), and those that the game
    /// fills its frames on after it (`fillingThreads`).
    struct Threads {
        int rasterising = 0, filling = 1;
    };
    /// The least limit that leaves the window room, with `inUse` bytes mapped before it opens: the larger of
    /// `gameBesideThreads` and `inUse` + `driverBesideThreads`, and the larger of `ofThreads` and `ofFillingThreads`.
    /// What the player is told, rounded up.
    static std::size_t leastLimit(std::size_t inUse, Threads threads, std::size_t stack);
};

/// Bytes of address space that the process has mapped.
std::size_t addressSpaceInUse();
/// The limit on it (`ulimit -v`), if there is one.
std::optional<std::size_t> addressSpaceLimit();

/// Throws `NoRoom`, saying how much the window needs on how many threads, if the limit on address space leaves it too
/// little: for this process as it stands, with the threads that the environment and the cores give the driver and the
/// game now, and the stack that a new thread would have.
void requireRoomForTheWindow();

} // namespace desktop
