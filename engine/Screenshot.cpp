// Draws the running scene into a picture without a display, as the window would show it once it has settled, for the
// tools and the tests that look at the game.

#include "engine/Screenshot.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/fill/SoftwareDevice.h"

#include <algorithm>

namespace engine {

Screenshot Screenshot::take(float scale) {
    const auto scaled = [scale](float side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    SoftwareDevice device(scaled(view().frameSize().width), scaled(view().frameSize().height));
    Renderer renderer(device, assets());
    // A window draws big pictures whole only in the frame that decodes them, and makes the buffers of a scene in its
    // second frame; the shot shows the frame after, as the window shows every later frame.
    renderer.drawFrame(director());
    renderer.drawFrame(director());
    const int drawCalls = renderer.drawFrame(director());
    return {device.image(), drawCalls, renderer.outputsFilled(), renderer.outputsHidden(), renderer.fillByPicture()};
}

} // namespace engine
