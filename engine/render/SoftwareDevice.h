#pragma once

#include "engine/render/RenderDevice.h"
#include "engine/render/Span.h"

namespace engine {

class Bands;

/// Draws into memory by the rules of a graphics card (pixel centres, bilinear filtering, no pixel of a shared edge
/// twice), so that screenshots and tests show what the window shows. It needs no display.
class SoftwareDevice : public RenderDevice {
public:
    SoftwareDevice(int width, int height);

    const Image& image() const { return layers_.front(); }

    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override;
    /// As large as asked: it keeps nothing for a size of target.
    RenderTarget createTarget(Size atLeast) override;
    Size outputSize() const override;
    /// As a window's: what it held is black.
    void resize(int width, int height);
    /// It fills pixels one by one, as the software GL driver does, so what shots show is laid out as a window is there.
    FillTradeOffs fillTradeOffs() const override { return FillTradeOffs::ofSoftware(); }
    void beginFrame() override;
    void draw(const DeviceTexture& texture, std::span<const Vertex> triangles) override;
    void beginGroup() override;
    void endGroup(float opacity) override;
    void beginTarget(DeviceTexture& target, Size part) override;
    void endTarget() override { target_ = nullptr; }
    void clear(const Rect& pixels) override;

protected:
    /// Large draws are filled on these threads at once, from now on; none, as it is made, fills on the caller's.
    void shareFillingWith(Bands* bands) { bands_ = bands; }
    /// What `drawOpaque` and `copyOpaque` lay, without blending: the same pixels for less. A device whose textures
    /// are all its own may lay them so.
    void layOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles);
    void copyRows(const DeviceTexture& target, const Rect& pixels);

private:
    void fill(const Image& texture, std::span<const Vertex> triangles, Laying laying);
    Image& drawnInto() { return target_ ? *target_ : layers_.back(); }

    std::vector<Image> layers_; ///< The output, then the groups that are open.
    Image* target_ = nullptr;   ///< Drawn into in their place.
    Bands* bands_ = nullptr;
};

} // namespace engine
