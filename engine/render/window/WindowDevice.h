#pragma once

#include "engine/render/RenderDevice.h"

#include <chrono>

namespace engine {

/// The device that draws a window's frames and shows them in it, as the window knows it, whichever draws: a driver
/// through SDL's renderer (`SdlDevice`), or this process's own threads filling them on the processor
/// (`SdlSoftwareDevice`).
class WindowDevice {
public:
    virtual ~WindowDevice() = default;

    /// What the renderer draws each frame on.
    virtual RenderDevice& drawing() = 0;
    /// In the window's pixels, from its top-left corner. What lies outside stays black.
    virtual void setViewport(const Rect& viewport) = 0;
    /// Of the viewport's side that frames are drawn at from the next on, as its owner (`FrameScale`) chooses: below
    /// 1, into a smaller frame, which is laid over the viewport filtered. The renderer reads it from the drawing
    /// device (`RenderDevice::frameScale`) as each frame begins.
    virtual void setFrameScale(float scale) = 0;
    /// How many of the threads that fill frames fill each from now on, from 1 to as many as fill them at most
    /// (`fillingThreadsFor`); nothing where a driver fills them, on threads of its own.
    virtual void fillOn(int /*threads*/) {}
    /// Lays the frame drawn since the last over the window and hands it to the display, counted from `started`, when
    /// the frame began, in its `period`. Returns how long it waited before that for an even pace, which is no part of
    /// what the frame cost.
    virtual std::chrono::steady_clock::duration show(std::chrono::steady_clock::time_point started,
                                                     std::chrono::duration<double> period) = 0;

    /// What the frames since this was last asked spent filling pixels, on all threads at once (`filling`), of that
    /// what they kept sharp at the window's pixels (`keptSharp`), and laying them over the window (`laying`).
    struct Spent {
        std::chrono::duration<double> filling, keptSharp, laying;
    };
    /// The same, for a frame that was `busy` for so long.
    virtual Spent takeTimeSpent(std::chrono::duration<double> busy) = 0;
};

} // namespace engine
