#pragma once

#include "engine/render/Bands.h"
#include "engine/render/SoftwareDevice.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Fills a window's frames on the processor, with the rasteriser that shots are drawn with, and shows each through
/// SDL's software renderer, which copies it to the window whole. Where no graphics chip draws, a software GL driver
/// spends several times as much on the same pixels; so a frame keeps the window's own pixels here, at a fraction of
/// that cost, and what the window shows is what a shot shows.
class SdlSoftwareDevice final : public SoftwareDevice {
public:
    /// `renderer` is SDL's software renderer, on the window; large draws are filled on `threads` at once.
    SdlSoftwareDevice(SDL_Renderer& renderer, int threads);
    ~SdlSoftwareDevice() override;
    SdlSoftwareDevice(const SdlSoftwareDevice&) = delete;
    SdlSoftwareDevice& operator=(const SdlSoftwareDevice&) = delete;

    /// In the window's pixels, from its top-left corner. What lies outside stays black.
    void setViewport(const Rect& viewport);
    /// Of the viewport's side that a frame is filled at: below 1, the frame is laid over the viewport filtered.
    void setFrameScale(float scale);
    float frameScale() const override { return scale_; }
    /// Shows the frame in the viewport, and presents the window.
    void present();

    void drawOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) override {
        layOpaque(texture, triangles);
    }
    void copyOpaque(const DeviceTexture& target, Size /*targetSize*/, const Rect& pixels) override {
        copyRows(target, pixels);
    }

private:
    Bands bands_;
    SDL_Renderer* renderer_;
    /// What the frame is copied into for the renderer: made again when the frame changes size.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> shown_;
    Size shownSize_;
    Rect viewport_;
    float scale_ = 1;
};

} // namespace engine
