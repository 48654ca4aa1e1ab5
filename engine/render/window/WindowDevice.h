#pragma once

#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace engine {

/// The device that draws a window's frames and shows them in it, as the window knows it, whichever draws: a driver
/// through SDL's renderer (`SdlDevice`), or this process's own threads filling them on the processor
/// (`SdlSoftwareDevice`). The window's pacing (`FramePacing`) shows each frame through it and tells it how to fill the
/// next.
class WindowDevice {
public:
    virtual ~WindowDevice() = default;

    /// What the renderer draws each frame on.
    virtual RenderDevice& drawing() = 0;
    /// In the window's pixels, from its top-left corner. What lies outside stays black.
    void setViewport(const Rect& viewport) {
        viewport_ = viewport;
        layOut();
    }
    /// Of the viewport's side that frames are drawn at from the next on, as the pacing chooses (`FillChoice`): below
    /// 1, into a smaller frame, which is laid over the viewport filtered. The renderer reads it from the drawing
    /// device (`RenderDevice::frameScale`) as each frame begins.
    void setFrameScale(float scale) {
        scale_ = std::clamp(scale, 0.1f, 1.0f);
        layOut();
    }

    /// Whether frames are filled on the processor, by a driver or by this process: then their scale follows what they
    /// cost. A graphics chip keeps pace at any size.
    virtual bool fillsOnTheProcessor() const = 0;
    /// How many threads of this process fill each frame at most, from 1 (`fillingThreadsFor`); 0 where a driver fills
    /// them, on threads of its own.
    virtual int fillingThreads() const { return 0; }
    /// How many of them fill each from now on, from 1 to `fillingThreads`; nothing where a driver fills them.
    virtual void fillOn(int /*threads*/) {}

    /// Lays the frame drawn since the last over the window.
    virtual void layFrame() = 0;
    /// Hands what `layFrame` laid to the display.
    virtual void present() = 0;
    /// Whether `present` hands a frame over at once, as the window's own surface is, so that it is held for its beat
    /// (`FrameBeat`); not where it waits for the display, or a driver fills the frame within it.
    virtual bool showsOnABeat() const { return false; }

    /// What the frames since this was last asked spent filling pixels, on all threads at once (`filling`), of that
    /// what they kept sharp at the window's pixels (`keptSharp`), and laying them over the window (`laying`).
    struct Spent {
        std::chrono::duration<double> filling, keptSharp, laying;
    };
    /// The same; none where a driver's filling cannot be told apart from the rest of a frame.
    virtual std::optional<Spent> takeTimeSpent() = 0;

protected:
    /// Sizes what frames are drawn into for the viewport and the scale as they stand.
    virtual void layOut() = 0;
    const Rect& viewport() const { return viewport_; }
    float scale() const { return scale_; }

private:
    Rect viewport_;
    float scale_ = 1;
};

} // namespace engine
