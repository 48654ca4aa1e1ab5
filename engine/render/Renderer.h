#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class FrameSource;

/// Draws a scene on a device, joining all neighbouring triangles that one device texture can serve.
/// It must outlive neither the device nor the assets whose pictures it draws.
class Renderer {
public:
    Renderer(RenderDevice& device, Assets& assets);

    /// Draws what `source` shows. Returns the number of draw calls that it took.
    int drawFrame(const FrameSource& source);
    /// What the last frame cost in pictures, for telling why it was slow.
    const TextureCache::Work& work() const { return textures_.work(); }
    std::pair<int, int> atlasSize() const { return textures_.atlasSize(); }
    /// How many times over the last frame covered its output, counting every triangle and flattened group, and each
    /// buffer where it was laid and, when the frame drew it anew, all that went into it; each in shares of the output
    /// that it went into, which is the window's pixels from where a frame drawn at fewer keeps what it draws sharp.
    double outputsFilled() const { return outputsFilled_; }
    /// How many times over it would have covered its output more but for what the last picture that hid all before
    /// it left out: what it fills on top once that picture goes.
    double outputsHidden() const { return canvas_.areasHidden(); }
    /// How many buffers the last frame drew anew, and how many it laid as they were.
    struct Buffers {
        int drawn = 0, kept = 0;
    };
    Buffers buffers() const { return buffersUsed_; }

    /// What one picture filled of the last frame, drawn one way.
    struct Fill {
        std::string picture; ///< "plain" for untextured shapes, "group" for laying a flattened group.
        std::string blend;   ///< "opaque", "blended" or "additive".
        double outputs = 0;  ///< As in `outputsFilled`.
    };
    /// The last frame's fill, largest first. It adds up to `outputsFilled`.
    std::vector<Fill> fillByPicture() const;

private:
    /// What a buffer holds, on the device and as the canvas described it. It is laid out in tiles, each drawn again
    /// on its own when what shows in it changes.
    struct Tile {
        std::vector<BufferedPicture> held; ///< As the canvas described it when the tile was last drawn.
        /// Drawn again in the same frame as the tile above: it comes due at half the shift once, so that rows that
        /// drift together part and come due in alternate frames from then on.
        bool parting = false;
    };
    struct Buffer {
        std::unique_ptr<DeviceTexture> target;
        /// Of the target, which may be larger than the output: the output's part of it, from the top left, is laid.
        Size size;
        Size output; ///< The output's size that its tiles were laid out for.
        /// The part of the scene that its tiles were drawn for: the same pictures show elsewhere in another.
        Rect visible;
        int rows = 0;            ///< Of tiles, which are about square.
        std::vector<Tile> tiles; ///< Row by row from the top.
        /// Laid over what lies under it, clear where nothing was drawn into it: one that went on after what moves
        /// (`Canvas::returnToBuffer`), whose first picture does not hide all.
        bool blended = false;
        Rect holding;           ///< Where its pictures lie, in scene points, where it is blended.
        bool firstFrame = true; ///< It has not been drawn from yet.
        bool fresh = true;      ///< Holding nothing yet.
        bool used = false;      ///< By this frame; a buffer that a frame leaves out is let go.
    };

    /// How a frame draws what goes into a buffer.
    enum class BufferUse {
        None, ///< Outside any buffer.
        Skip, ///< Directly onto the output, with no buffer.
        Keep, ///< Not at all: the buffer holds it already, and is laid.
        Draw, ///< Into those tiles of the buffer that need it, which is then laid.
    };
    /// Finds the tiles of the buffer that must be drawn again to show what `command` begins, and makes ready to draw
    /// them.
    BufferUse beginBuffer(Buffer& buffer, const DrawCommand& command, const Affine& sceneToOutput);
    /// Whether a tile over `area` of the scene that holds `held` shows `pictures` as near as the eye can tell, where
    /// a move by `visibleInPoints` is seen.
    bool holds(std::span<const BufferedPicture> held, std::span<const BufferedPicture> pictures, const Rect& area,
               float visibleInPoints) const;
    /// Cuts the batch's triangles from `first` on to the tiles that are drawn again.
    void cutToRedrawn(std::size_t first);
    /// Over `area` of the scene.
    void lay(const Buffer& buffer, const Rect& area, const Affine& sceneToOutput);
    void addTriangles(const TextureCache::Placement& placement, const DrawCommand& command,
                      std::span<const Vertex> vertices, const Affine& sceneToOutput);
    void flush();

    RenderDevice& device_;
    TextureCache textures_;
    std::map<const void*, Buffer> buffers_;
    Buffers buffersUsed_;
    /// While some tiles of a buffer are drawn again, not all: runs of them in output pixels, each with its last tile.
    std::vector<std::pair<Rect, int>> redrawn_;
    std::vector<Vertex> uncut_, polygon_, scratch_;
    Canvas canvas_;
    std::vector<TextureUse> drawn_;                   ///< By the frame's triangles, in order.
    std::vector<TextureCache::Placement> placements_; ///< Of the same.
    std::vector<Vertex> batch_;
    const DeviceTexture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    int drawCalls_ = 0;
    bool drewWhole_ = false; ///< This frame has drawn a buffer whole.
    int foresightsSeen_ = 0;
    double outputsFilled_ = 0;
    enum class FillBlend { Opaque, Blended, Additive };
    std::map<std::pair<const Texture*, FillBlend>, double> fillByPicture_; ///< In outputs, as `outputsFilled_`.
    /// Counts `pixels` of the output that it is drawn into now as filled by `picture`.
    void filled(const std::pair<const Texture*, FillBlend>& picture, double pixels);
};

} // namespace engine
