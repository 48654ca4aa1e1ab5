#pragma once

namespace engine {

/// The software GL driver starts no more rasteriser threads than this, whatever it is told.
constexpr int mostRasteriserThreads = 32;

/// The rasteriser threads that the software GL driver starts: as many as `setting` (`LP_NUM_THREADS`) says, read as
/// the driver reads it, if it is set, and otherwise one for each of `cores`, none on one core.
int rasteriserThreadsStarted(const char* setting, int cores);

/// The same for this process: from its environment and the cores that its affinity allows, as the driver counts them
/// when the window opens.
int rasteriserThreadsStarted();

/// How many threads fill a frame's pixels at once: those that the driver starts, or the thread that draws where it
/// starts none, and no more than the cores that share them.
int rasteriserThreadsFilling(int started, int usableCores);

/// The same for this process, with the cores that its quota of time leaves it.
int rasteriserThreadsFilling();

} // namespace engine
