#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How many threads the software GL driver fills pixels with: as many as its setting gives (`LP_NUM_THREADS`, 0 for
/// none beside the thread that draws, which counts as one), else one for each core that the process may use.
int rasteriserThreadsFor(std::optional<std::string_view> setting, int usableCores);

/// The cores that this process may run on: those that its affinity allows, fewer where its group's quota of time
/// allows fewer.
int usableCores();

/// The share of the window's side that a frame is drawn at, then laid over the window filtered. A rasteriser on a
/// few threads spends most of a frame filling it, so a frame of fewer pixels keeps pace at the cost of a softer
/// picture; a graphics chip, or a rasteriser with threads to spare, draws at the window's own pixels.
float frameScaleFor(bool drawsInSoftware, int rasteriserThreads);

} // namespace engine
