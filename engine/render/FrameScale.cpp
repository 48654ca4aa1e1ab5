#include "engine/render/FrameScale.h"

namespace engine {
namespace {

/// With fewer threads than this, the busiest levels spend more of the processor on filling a frame than a frame's
/// time allows on each thread, so a rasteriser is given a smaller frame to fill (docs/performance.md).
constexpr int fewestThreadsAtFullScale = 3;
/// A quarter of the pixels. Laying the frame over the window costs about a filtered window whatever the scale, so a
/// scale nearer to 1 saves too little of the fill to pay for it (docs/performance.md).
constexpr float scaleWithFewThreads = 0.5f;

} // namespace

float frameScaleFor(bool drawsInSoftware, int rasteriserThreads) {
    return drawsInSoftware && rasteriserThreads < fewestThreadsAtFullScale ? scaleWithFewThreads : 1.0f;
}

} // namespace engine
