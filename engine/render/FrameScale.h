#pragma once

namespace engine {

/// The software GL driver starts no more rasteriser threads than this, whatever it is told.
constexpr int mostRasteriserThreads = 32;

/// The rasteriser threads that the software GL driver starts: as many as `setting` (`LP_NUM_THREADS`) says, read as
/// the driver reads it, if it is set, and otherwise one for each of `cores`, none on one core.
int rasteriserThreadsStarted(const char* setting, int cores);

/// How many threads fill a frame's pixels at once: those that the driver starts, or the thread that draws where it
/// starts none, and no more than the cores that share them.
int rasteriserThreadsFilling(int started, int usableCores);

/// The cores that this process's affinity lets it run on, which the driver starts its threads for.
int coresByAffinity();

/// The cores that this process may run on: those that its affinity allows, fewer where its group's quota of time
/// allows fewer.
int usableCores();

/// The share of the window's side that a frame is drawn at, then laid over the window filtered. A rasteriser on a
/// few threads spends most of a frame filling it, so a frame of fewer pixels keeps pace at the cost of a softer
/// picture; a graphics chip, or a rasteriser with threads to spare, draws at the window's own pixels.
float frameScaleFor(bool drawsInSoftware, int rasteriserThreads);

} // namespace engine
