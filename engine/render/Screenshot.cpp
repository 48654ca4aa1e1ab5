/*
 * Draws one frame into memory at a chosen scale and returns its pixels with the number of draw
 * calls.
 */
#include "engine/render/Screenshot.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"

#include <algorithm>

namespace engine {

Screenshot Screenshot::take(float scale) {
    // Keeps at least one pixel a side: 40 at scale 0.01 rounds to 0, so becomes 1.
    const auto scaled = [scale](float side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    SoftwareDevice device(scaled(view().frameSize().width), scaled(view().frameSize().height));
    const int drawCalls = Renderer(device).drawFrame();
    return {device.image(), drawCalls};
}

} // namespace engine
