#pragma once

#include "engine/render/Coverage.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShelfPacker.h"

#include <future>
#include <map>
#include <utility>

namespace engine {

/// Decodes textures when they are first drawn and keeps them on a device. Small ones share an atlas, so that most
/// of a frame is one draw call; large ones stand alone, and go when they are no longer drawn.
class TextureCache {
public:
    struct Placement {
        const DeviceTexture* holder = nullptr; ///< Null if the texture is broken.
        Affine texelToShare;                   ///< From the texture's pixels to shares of the holder.
    };

    explicit TextureCache(RenderDevice& device);

    /// Announces a `place` of this frame. A scene's first frame is mostly the decoding of its large pictures, and
    /// those that are announced are decoded side by side.
    void expect(const Texture* texture, int halvings);
    /// Good until the frame ends. A null texture is plain white.
    Placement place(const Texture* texture, int halvings);
    /// Of a texture that a frame before this one placed at that size, and null until then.
    const Coverage* coverage(const Texture* texture, int halvings) const;
    void endFrame();

private:
    struct Entry {
        Placement placement;
        std::unique_ptr<DeviceTexture> own; ///< Null in the atlas.
        std::size_t pixels = 0;
        std::int64_t lastDrawn = 0;
        Coverage coverage;
    };

    Image decode(const Texture* texture, int halvings);
    Entry load(const Texture* texture, int halvings);
    void evictLargeTextures();
    void renewAtlasIfStale();

    RenderDevice& device_;
    std::unique_ptr<DeviceTexture> atlas_;
    ShelfPacker packer_;
    bool atlasOverflowed_ = false;
    std::map<std::pair<const Texture*, int>, Entry> entries_;
    std::map<const Texture*, std::future<Image>> decoding_;
    std::int64_t frame_ = 0;
    int purgesSeen_ = 0;
};

} // namespace engine
