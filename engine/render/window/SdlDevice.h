#pragma once

#include "engine/render/RenderDevice.h"
#include "engine/render/window/WindowDevice.h"

#include <optional>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Draws through one of SDL's accelerated renderers, on a part of its window, and presents it there: a graphics chip's
/// present waits for the display, which paces frames, and a software driver's fills within its present.
class SdlDevice : public RenderDevice, public WindowDevice {
public:
    /// The ways that it has to copy a target's pixels one for one onto the output.
    enum class Copying {
        FilteredQuad,   ///< A quad drawn without blending, its texture filtered as every picture is.
        UnfilteredQuad, ///< The same, each pixel taking its nearest texel.
        Blit,           ///< From the target's framebuffer to the window's, where SDL draws through desktop OpenGL.
    };

    explicit SdlDevice(SDL_Renderer& renderer);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    /// Whether the renderer can blend premultiplied pixels, which every picture is. SDL's software renderer cannot.
    static bool canDrawWith(SDL_Renderer& renderer);
    /// Whether the renderer draws through a driver that fills pixels on the processor, not a graphics chip.
    static bool drawsInSoftware(SDL_Renderer& renderer);
    /// Whether an OpenGL driver of that name (GL_RENDERER) fills pixels on the processor, by the names that such
    /// drivers give themselves.
    static bool namesARasteriser(std::string_view driver);

    RenderDevice& drawing() override { return *this; }
    /// Where the driver fills pixels on the processor (`drawsInSoftware`).
    bool fillsOnTheProcessor() const override { return inSoftware_; }
    /// Below 1, frames are drawn into a target of that share, which `layFrame` lays over the viewport filtered.
    float frameScale() const override { return scale(); }
    /// Lays a frame drawn at a smaller scale over the viewport; nothing at a scale of 1.
    void layFrame() override;
    /// Presents the window: a graphics chip's present waits for the display, a software driver's fills the frame.
    void present() override;
    /// A driver's filling and laying cannot be told apart from the rest of the frame.
    std::optional<Spent> takeTimeSpent() override { return std::nullopt; }

    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override;
    /// Sides are rounded up to a multiple of 64 pixels, and a target lets go of what SDL keeps for its size, through
    /// the device: so it goes before the device does.
    RenderTarget createTarget(Size atLeast) override;
    /// The viewport's, or the smaller frame's that is drawn at a scale below 1.
    Size outputSize() const override { return drawnSize_; }
    /// Those of the software GL driver where it draws through that, else pictures whole.
    FillTradeOffs fillTradeOffs() const override { return tradeOffs_; }
    void beginFrame() override;
    void submit() override;
    void draw(const DeviceTexture& texture, std::span<const Vertex> triangles) override;
    void drawOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) override;
    void beginGroup() override;
    void endGroup(float opacity) override;
    void beginTarget(DeviceTexture& target, Size part) override;
    void endTarget() override;
    void clear(const Rect& pixels, Pixel to) override;
    void copyOpaque(const DeviceTexture& target, Size targetSize, const Rect& pixels) override;

    /// How `copyOpaque` copies: the cheapest that the device was measured to have, unless a benchmark sets another.
    /// Falls back on a quad where a blit cannot be made.
    void setCopying(Copying copying) { copying_ = copying; }
    Copying copying() const { return copying_; }
    bool canBlit() const { return blitFramebuffer_ != nullptr; }

private:
    void layOut() override;
    /// Unties a target that is about to go from the framebuffer that SDL keeps for its size.
    void detach(SDL_Texture* target);
    /// Copies by blitting; false if the target's framebuffer cannot be found.
    bool blit(const DeviceTexture& target, const Rect& pixels);
    void dropFrameTarget();
    /// Directs drawing to the innermost open group, or to the frame's target or the window.
    void selectTarget();
    /// Lets the driver finish what goes to the present target before drawing goes to another.
    void finishTarget();

    SDL_Renderer* renderer_;
    bool inSoftware_ = false;
    FillTradeOffs tradeOffs_ = FillTradeOffs::ofGraphicsChip();
    void (*finish_)() = nullptr; ///< The driver's own, where SDL draws through software GL.
    Copying copying_ = Copying::UnfilteredQuad;
    // The driver's own, where SDL draws through desktop OpenGL.
    void (*getIntegerv_)(unsigned, int*) = nullptr;
    void (*bindFramebuffer_)(unsigned, unsigned) = nullptr;
    void (*blitFramebuffer_)(int, int, int, int, int, int, int, int, unsigned, unsigned) = nullptr;
    // Where SDL draws through OpenGL of either kind.
    void (*framebufferTexture_)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
    Size drawnSize_;  ///< The viewport's size at its scale: the output that frames are drawn at.
    Size targetPart_; ///< Of the target between `beginTarget` and `endTarget`.
    std::size_t openGroups_ = 0;
    bool drewGroups_ = false; ///< Whether the frame under way opened a group.
    bool inTarget_ = false;   ///< Between `beginTarget` and `endTarget`.
    /// What a frame is drawn into at a scale below 1, kept while the drawn size fits it, as a buffer's is. It unties
    /// itself through the device too, and goes in the device's destructor, before any member.
    std::optional<RenderTarget> frameTarget_;
    /// One for each depth, kept from frame to frame while the viewport keeps a size that they are made for. Last, so
    /// that they go first: each unties itself through the device, which reads the members above.
    std::vector<RenderTarget> groupTargets_;
};

} // namespace engine
