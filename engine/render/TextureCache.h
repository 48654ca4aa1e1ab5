#pragma once

#include "engine/render/Coverage.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SkylinePacker.h"

#include <future>
#include <map>
#include <utility>

namespace engine {

/// Decodes textures when they are first drawn and keeps them on a device. Small ones share an atlas, so that most
/// of a frame is one draw call; large ones stand alone, and go when they are no longer drawn. What a frame no longer
/// needs goes before that frame decodes anything, so that two scenes' pictures are never held at once, and the
/// atlas is only as large as the pictures that it holds.
class TextureCache {
public:
    struct Placement {
        const DeviceTexture* holder = nullptr; ///< Null if the texture is broken.
        Affine texelToShare;                   ///< From the texture's pixels to shares of the holder.
    };

    explicit TextureCache(RenderDevice& device);

    /// Announces a `place` of this frame; a frame announces all before it places any. Large pictures that are
    /// announced are decoded side by side, once what the frame does not draw has made room for them.
    void expect(const Texture* texture, int halvings);
    /// Waits for the topmost of the large pictures that the frame announced and that are new to it, so that
    /// `coverage` knows what it hides. Returns whether there was one: the frame may then be laid out again, and
    /// what it announced but no longer draws is loaded one picture a frame in the frames after.
    bool decodeNewLarge();
    /// Good until the frame ends. A null texture is plain white.
    Placement place(const Texture* texture, int halvings);
    /// Of a texture that a frame before this one placed at that size, or that `decodeNewLarge` decoded; else null.
    const Coverage* coverage(const Texture* texture, int halvings) const;
    /// Of a texture that a frame before this one placed at that size, in its full-size pixels, and null until then.
    const Outline* outline(const Texture* texture, int halvings) const;
    void endFrame();

private:
    using Key = std::pair<const Texture*, int>;
    struct Entry {
        Placement placement;
        std::unique_ptr<DeviceTexture> own; ///< Null in the atlas.
        std::size_t pixels = 0;
        std::int64_t lastDrawn = 0;
        Coverage coverage;
        Outline outline;
    };

    /// Makes room for what the frame announced, then starts decoding it.
    void settle();
    void evictUndrawn(std::size_t incomingPixels, bool all);
    /// Starts the atlas over, at a size that holds `wanted` if any does, when it has no room for them or holds
    /// what a purge left behind.
    void fitAtlas(const std::vector<Key>& wanted, bool purged);
    /// Lets the device free what has been destroyed, if anything has, before more is made.
    void letGoOfDestroyed();
    struct Decoded {
        Image image;
        Coverage coverage;
    };

    Decoded decode(const Texture* texture, int halvings);
    Entry load(const Texture* texture, int halvings);
    void evictLargeTextures();
    void loadOneHidden();
    void renewAtlasIfStale();

    RenderDevice& device_;
    std::unique_ptr<DeviceTexture> atlas_; ///< Made when the first picture is placed in it.
    SkylinePacker packer_{0, 0};
    bool atlasOverflowed_ = false;
    std::map<Key, Entry> entries_;
    std::map<const Texture*, std::future<Image>> decoding_;
    std::vector<Key> fresh_;              ///< Announced by this frame, and not held when it was.
    std::vector<Key> newLarge_;           ///< Of this frame, being decoded on threads.
    std::map<Key, Decoded> decodedAhead_; ///< Decoded, not yet placed.
    /// New to a frame that found them hidden. Most show soon, as a title card goes: one a frame is loaded before.
    std::vector<Key> hidden_;
    std::vector<Key> expected_;
    bool settled_ = false;
    std::int64_t frame_ = 0;
    int purgesSeen_ = 0;
    bool destroyedSinceSubmit_ = false; ///< Whether the device may still hold textures that are gone.
};

} // namespace engine
