// How many rasteriser threads a software OpenGL driver starts, which the room for a window drawn by OpenGL counts.

#pragma once

namespace desktop {

/// The software GL driver starts no more rasteriser threads than this, whatever it is told.
constexpr int mostRasteriserThreads = 32;

/// The rasteriser threads that the software GL driver starts: as many as `setting` (`LP_NUM_THREADS`) says, read as
/// the driver reads it, if it is set, and otherwise one for each of `cores`, none on one core.
int rasteriserThreadsStarted(const char* setting, int cores);

/// The same for this process: from its environment and the cores that its affinity allows, as the driver counts them
/// when the window opens. Only the room that they take counts (`requireRoomForTheWindow`), and only where OpenGL is to
/// draw: where this process fills its frames itself (`fillingThreads`), the window loads no driver.
int rasteriserThreadsStarted();

} // namespace desktop
