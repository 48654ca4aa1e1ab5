#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The running scene as the window would show it, drawn with no display.
struct Screenshot {
    Image image;
    int drawCalls = 0;
    double outputsFilled = 0; ///< As in `Renderer`.
    double outputsHidden = 0; ///< As in `Renderer`.
    std::vector<Renderer::Fill> fill;

    /// `scale` is output pixels for each pixel of the device's frame.
    static Screenshot take(float scale = 1);
};

} // namespace engine
