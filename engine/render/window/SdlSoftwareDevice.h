// The window's device where no graphics chip draws: frames filled on the processor and shown in the window's own
// surface.

#pragma once

#include "engine/render/fill/ThreadedDevice.h"
#include "engine/render/window/OwnSurface.h"
#include "engine/render/window/WindowDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

namespace engine {

/// Fills a window's frames on the processor, with the rasteriser that shots are drawn with, and lays each straight into
/// the window's own surface, which SDL hands to the display by the display's own means (`SDL_UpdateWindowSurface`), or,
/// where SDL makes no surface of the window's pixels, into one of the platform's (`OwnSurface`).
/// Where no graphics chip draws, a software GL driver spends several times as much on the same pixels; so a frame keeps
/// the window's own pixels here, at a fraction of that cost, and what the window shows is what a shot shows. The window
/// has no renderer: SDL forbids one beside its surface, and it would only hand the same pixels on through OpenGL. A
/// surface is shown at once, so each frame is shown on its beat (`FrameBeat`).
class SdlSoftwareDevice final : public ThreadedDevice, public WindowDevice {
public:
    /// Shows frames in `window`, which has no renderer, in `own` where it is given, else in the surface that SDL must
    /// be able to make (`canShowIn`); large draws are filled on `threads` at once.
    SdlSoftwareDevice(SDL_Window& window, int threads, std::unique_ptr<OwnSurface> own = nullptr);
    ~SdlSoftwareDevice() override;
    SdlSoftwareDevice(const SdlSoftwareDevice&) = delete;
    SdlSoftwareDevice& operator=(const SdlSoftwareDevice&) = delete;

    /// Whether SDL gives `window` a surface of its own that it shows without OpenGL. Asked before the first surface of
    /// SDL's video is taken: from then on SDL keeps every window's surface in this process's memory, whatever the
    /// player's environment asks (`SDL_FRAMEBUFFER_ACCELERATION`), which would have it shown through a renderer of
    /// SDL's own on the window, a software GL driver's where no graphics chip draws.
    static bool canShowIn(SDL_Window& window);

    RenderDevice& drawing() override { return *this; }
    bool fillsOnTheProcessor() const override { return true; }
    /// Below 1, the frame is laid over the viewport filtered, and what it keeps sharp
    /// (`RenderDevice::keepSharpFromHere`) is drawn at the viewport's pixels over it.
    float frameScale() const override { return scale(); }
    int fillingThreads() const override { return bands().threads(); }
    void fillOn(int threads) override { bands().shareAmong(threads); }
    /// Fills the frame and lays it into the window's surface, in the viewport, black around it.
    void layFrame() override;
    void present() override;
    bool showsOnABeat() const override { return true; }
    std::optional<Spent> takeTimeSpent() override;

private:
    void layOut() override;

    SDL_Window* window_;
    std::unique_ptr<OwnSurface> own_;
    /// Where the window's surface has other pixels than the swap gives, or the frame reaches past it: what is shown,
    /// filled here and converted into the surface by SDL.
    std::vector<std::uint32_t> staged_;
    /// Said once: a display that refuses one frame refuses the next.
    bool failedToShow_ = false;
};

} // namespace engine
