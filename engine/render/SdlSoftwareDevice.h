#pragma once

#include "engine/render/Bands.h"
#include "engine/render/SoftwareDevice.h"

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace engine {

/// Fills a window's frames on the processor, with the rasteriser that shots are drawn with, and lays each straight into
/// the window's own surface, which SDL hands to the display. Where no graphics chip draws, a software GL driver spends
/// several times as much on the same pixels; so a frame keeps the window's own pixels here, at a fraction of that cost,
/// and what the window shows is what a shot shows. The window must have no SDL renderer: SDL gives a window either a
/// renderer or a surface of its own.
class SdlSoftwareDevice final : public SoftwareDevice {
public:
    /// Shows frames in `window`, whose surface SDL must be able to make (`canShowIn`); large draws are filled on
    /// `threads` at once.
    SdlSoftwareDevice(SDL_Window& window, int threads);
    ~SdlSoftwareDevice() override;
    SdlSoftwareDevice(const SdlSoftwareDevice&) = delete;
    SdlSoftwareDevice& operator=(const SdlSoftwareDevice&) = delete;

    /// Whether SDL gives `window` a surface of its own that it shows without OpenGL. Asked before any renderer is made
    /// on the window again: once it has its surface, it can have none.
    static bool canShowIn(SDL_Window& window);

    /// In the window's pixels, from its top-left corner. What lies outside stays black.
    void setViewport(const Rect& viewport);
    /// Of the viewport's side that a frame is filled at: below 1, the frame is laid over the viewport filtered.
    void setFrameScale(float scale);
    float frameScale() const override { return scale_; }
    /// Shows the frame in the viewport, black around it, and presents the window.
    void present();

    void drawOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) override {
        layOpaque(texture, triangles);
    }
    void copyOpaque(const DeviceTexture& target, Size /*targetSize*/, const Rect& pixels) override {
        copyRows(target, pixels);
    }

private:
    Bands bands_;
    SDL_Window* window_;
    /// Where the window's surface has other pixels than the swap gives, or the frame reaches past it: what is shown,
    /// filled here and converted into the surface by SDL.
    std::vector<std::uint32_t> staged_;
    Rect viewport_;
    float scale_ = 1;
};

} // namespace engine
