#pragma once

namespace engine {

/// The share of the window's side that a frame is drawn at, then laid over the window filtered. A rasteriser on a
/// few threads spends most of a frame filling it, so a frame of fewer pixels keeps pace at the cost of a softer
/// picture; a graphics chip, or a rasteriser with threads to spare, draws at the window's own pixels.
float frameScaleFor(bool drawsInSoftware, int rasteriserThreads);

} // namespace engine
