#pragma once

#include "engine/render/Canvas.h"

#include <array>
#include <cassert>
#include <memory>
#include <span>

namespace engine {

/// How finely a device tells where in a texel a pixel samples it: the renderer rounds each texel that it hands a device
/// to this many parts of one.
constexpr int texelParts = 256;

/// Pixels where a device can draw from them. It must not outlive its device.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    /// Takes an image in pixels: one that keeps its palette is expanded first, a few rows at a time if it is large.
    void upload(const Image& image, int left, int top) {
        assert(!image.isPaletted() && image.pixels.size() == static_cast<std::size_t>(image.width) * image.height &&
               "an upload takes an image in pixels");
        write(image, left, top);
    }

private:
    virtual void write(const Image& image, int left, int top) = 0;
};

/// A texture that can also be drawn into, and its size in pixels.
struct RenderTarget {
    std::unique_ptr<DeviceTexture> texture;
    Size size;
};

/// The little that a back end has to do: lay filtered, premultiplied triangles over what is there.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Its content is undefined until uploaded.
    virtual std::unique_ptr<DeviceTexture> createTexture(int width, int height) = 0;
    /// A texture that can also be drawn into, between `beginTarget` and `endTarget`, of at least `atLeast` whole
    /// pixels and perhaps more: a device may keep something for each size of target that it has made, so it may
    /// make them at a few sizes only. Its content is undefined until drawn.
    virtual RenderTarget createTarget(Size atLeast) = 0;

    /// In pixels: of what is drawn into now.
    virtual Size outputSize() const = 0;
    /// The output's size as each frame begins, which its pictures are chosen and cut for, and `frameScale` is of:
    /// another than the output's now after a frame that kept what it drew sharp (`keepSharpFromHere`).
    virtual Size outputSizeAtStart() const { return outputSize(); }
    /// How a frame is best laid out for what fills its pixels.
    virtual FillTradeOffs fillTradeOffs() const = 0;
    /// Of the window's side, that its output is as a frame begins: below 1 where frames are drawn smaller and laid
    /// over the window whole.
    virtual float frameScale() const { return 1; }
    /// Clears the output to black.
    virtual void beginFrame() = 0;
    /// What the frame draws from here to its end keeps the window's own pixels, where frames are drawn at fewer (text,
    /// buttons, the hero): a device that draws frames smaller draws it there, over the rest of the frame stretched to
    /// them, so that its output is then the window's size. Not within a group or a target; once a frame at most.
    virtual void keepSharpFromHere() {}
    /// Hands the driver what it has been given so far. A driver that draws a frame only after it is given whole may
    /// keep the textures that the last frame drew, destroyed or not, until this frame reaches it; after destroying
    /// textures, this lets go of them before others are made.
    virtual void submit() {}
    /// Positions are output pixels and texels are shares of the texture, both from the top left; a share stands for
    /// a whole number of `texelParts`.
    /// A triangle has the colour of its first vertex.
    virtual void draw(const DeviceTexture& texture, std::span<const Vertex> triangles) = 0;
    /// The same for triangles whose pixels are all opaque, which a device may lay down without blending.
    virtual void drawOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) {
        draw(texture, triangles);
    }
    /// Lays the pixels of `pixels` in a target of `targetSize`, all opaque, over the same pixels of the output, one
    /// texel to a pixel: what `drawOpaque` lays of a quad with the texels at the pixels' centres, which a device may
    /// do by a cheaper way that gives the same pixels. The corners are whole pixels.
    virtual void copyOpaque(const DeviceTexture& target, Size targetSize, const Rect& pixels) {
        drawOpaque(target, quadOver(pixels, targetSize));
    }
    /// Two triangles over `pixels`, each corner's texel at the same place in a texture of `size`, in white.
    static std::array<Vertex, 6> quadOver(const Rect& pixels, Size size) {
        const auto corner = [&](float x, float y) {
            return Vertex{{x, y}, {255, 255, 255, 255}, {x / size.width, y / size.height}};
        };
        const float left = pixels.origin.x, top = pixels.origin.y;
        const float right = left + pixels.size.width, bottom = top + pixels.size.height;
        return {corner(left, top), corner(right, top),    corner(right, bottom),
                corner(left, top), corner(right, bottom), corner(left, bottom)};
    }
    /// As in `Canvas`.
    virtual void beginGroup() = 0;
    virtual void endGroup(float opacity) = 0;
    /// Draws into `target`, one that `createTarget` made, over what it holds, instead of into the output until
    /// `endTarget`; positions are then its pixels. Only its top-left `part` is drawn into and drawn from after, so a
    /// device may leave out what falls beyond. No group is begun within.
    virtual void beginTarget(DeviceTexture& target, Size part) = 0;
    virtual void endTarget() = 0;
    /// Makes a rectangle of what is drawn into `to`, premultiplied; in pixels, from the top left.
    virtual void clear(const Rect& pixels, Pixel to) = 0;
};

} // namespace engine
