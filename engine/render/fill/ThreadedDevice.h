#pragma once

#include "engine/render/fill/Bands.h"
#include "engine/render/fill/SoftwareDevice.h"

namespace engine {

/// Fills as a window's frames are filled on the processor: its draws shared among threads (`Bands`), opaque pictures
/// and buffers laid without blending, as all its textures are its own, and the still layers of a sky buffered apart
/// where each thread has many of the window's pixels.
class ThreadedDevice : public SoftwareDevice {
public:
    /// On `threads` in all, the caller's among them, for a window of `width` by `height` pixels, which its frames fill
    /// until told otherwise (`showIn`).
    ThreadedDevice(int width, int height, int threads);

    FillTradeOffs fillTradeOffs() const override;
    /// The window's pixels, of which the frame may have fewer.
    void showIn(Size window) { window_ = window; }

protected:
    Bands& bands() { return bands_; }
    const Bands& bands() const { return bands_; }

private:
    Bands bands_;
    Size window_;
};

} // namespace engine
