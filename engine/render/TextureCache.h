#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Decodes.h"
#include "engine/render/ForeseenTextures.h"
#include "engine/render/HiddenTextures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureBudgets.h"

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace engine {

class Assets;

/// Decodes textures when they are first drawn and keeps them on a device. Small ones share an atlas, so that most
/// of a frame is one draw call; large ones stand alone, and go when they are no longer drawn. What a frame no longer
/// needs goes before that frame decodes anything, so that two scenes' pictures are never held at once, and the
/// atlas is only as large as the pictures that it holds. What it may hold, and for how long, is its `TextureBudgets`.
///
/// A frame is `beginFrame`, then `place` for each of the textures that it said that it draws, then `endFrame`.
class TextureCache {
public:
    struct Placement {
        const DeviceTexture* holder = nullptr; ///< Null if the texture is broken.
        /// The holder's texels to each of the texture's pixels: fewer where it is stored halved.
        float shrink = 1;
        /// Where the texture's top left pixel lies in the holder, a whole number of texels from the holder's top
        /// left, and the holder's size, both in the holder's texels.
        Vec2 corner;
        Size holderSize;
    };

    explicit TextureCache(RenderDevice& device, Assets& assets, TextureBudgets budgets = {});

    /// What a frame cost the cache, for telling why it was slow.
    struct Work {
        int decoded = 0; ///< Pictures decoded or halved, or waited for.
        std::size_t decodedPixels = 0;
        int uploads = 0;
        bool atlasRemade = false;
        /// Waiting for pictures, decoding and halving them; placing and uploading them; and handing the device the
        /// frame so far, so that it lets go of what was destroyed.
        std::chrono::duration<double, std::milli> decoding{}, uploading{}, submitting{};
        /// Of those, what the end of the frame spent on pictures that later frames show. It recurs while a scene loads
        /// ahead, and where a driver draws the frame only once it is given whole, an upload into the atlas that the
        /// frame draws from first waits for that drawing.
        std::chrono::duration<double, std::milli> ahead{};
        /// What the frame spent on pictures that it shows first: later frames of the scene will not.
        std::chrono::duration<double, std::milli> loadingWhatShows() const { return decoding + uploading - ahead; }
        /// The largest of those decoded, with its pixels once halved.
        const Texture* largest = nullptr;
        std::size_t largestPixels = 0;
    };
    /// Of the frame under way, or else the last.
    const Work& work() const { return work_; }
    /// The atlas's size in pixels; 0 by 0 before it is first needed.
    std::pair<int, int> atlasSize() const { return atlas_.size(); }

    /// Starts a frame that draws `drawn`, over what it `hid`. What the frame does not draw makes room first, then the
    /// pictures new to it are decoded side by side, each from a file of `smallestDecodedAside` texels or more on a
    /// thread. What it newly hides, most of which shows soon, as a title card goes, is loaded one picture a frame in
    /// the frames after, within the budget. Once the output has kept a new size for `framesToSettle`, what the frame
    /// does not draw goes, as the glyphs and halvings of the sizes before; a new `frameScale`, the share of the
    /// window's side that the frame is drawn at, which the renderer hands on as it reads it, is not such a size.
    void beginFrame(std::span<const TextureUse> drawn, std::span<const TextureUse> hid, float frameScale = 1);
    /// Good until the frame ends. A null texture is plain white.
    Placement place(const Texture* texture, int halvings);
    void endFrame();
    /// Pictures that lie just out of the frame's sight (`Canvas::near`), as a planet that turns into it: those too
    /// large for the atlas are decoded on a thread ahead, and kept while they stay near, so that the frame that brings
    /// one into sight does not wait for its decoding.
    void expect(std::span<const TextureUse> near);

    /// The pictures that the scene will show in play, as a whole. The atlas is sized for those that belong in it
    /// when the next frame begins, and they are loaded in the frames after, a little each frame, so that none of
    /// them grows the atlas or is decoded on the frame that first shows it. Those that stand alone are not held early,
    /// as their budget is for what shows, unless the scene says that they show soon: those are decoded on a thread
    /// and uploaded a few rows a frame, within the budget.
    void foresee(const Foresight& foresight);

private:
    using Key = TextureUse;
    struct Entry {
        Placement placement;
        std::unique_ptr<DeviceTexture> own; ///< Null in the atlas.
        std::size_t pixels = 0;
        std::int64_t lastDrawn = 0;
        bool shown = true; ///< False for one held early, until a frame draws it.
    };
    /// A large picture that shows soon, decoded and reaching the device a few rows a frame.
    struct EarlyUpload {
        Key key;
        Image image; ///< Halved as it is drawn.
        std::unique_ptr<DeviceTexture> own;
        int uploadedRows = 0;
    };
    enum class Phase { Between, Placing };

    /// Lets the large textures go, oldest first, while what they hold with `incomingPixels` is over the budget, and
    /// those not drawn for `forgotten` frames; with `all`, every one that this frame does not draw.
    void evictLarge(std::size_t incomingPixels, std::int64_t forgotten, bool all);
    /// Makes room in the atlas for `wanted` and what the scene foresaw, starting it over at a size that holds them if
    /// it has no room for them or, where the frame `leavesTheRest`, holds anything else.
    void fitAtlas(const std::vector<Key>& wanted, bool leavesTheRest);
    /// A scene foresees its pictures whole and draws some of them halved: such a one, drawn now and not yet held,
    /// takes the room of the whole one, kept or held, where the frame does not want that one, so that the atlas does
    /// not grow and start over in the frame that first shows it.
    void takeRoomOfWhole(const Key& key, const std::vector<Key>& wanted);
    /// Lays the atlas out anew for `keys`, of which the first `shownNow` are drawn now.
    void startAtlasOver(const std::vector<Key>& keys, std::size_t shownNow, bool anySize, const Texture* unforeseen);
    /// Keeps room in the atlas for a picture that is not yet loaded, if there is room.
    void reserve(const Key& key);
    /// Lets the device free what has been destroyed, if anything has, before more is made.
    void letGoOfDestroyed();
    /// Whether a texture is decoded on a thread: one from a file of at least `smallest` pixels, not already under way
    /// to the device.
    bool decodesAside(const Key& key, std::size_t smallest) const;
    /// Starts decoding a texture of at least `smallest` pixels on a thread, unless that has begun.
    void decodeAhead(const Key& key, std::size_t smallest);
    Image decode(const Texture* texture, int halvings);
    Entry load(const Texture* texture, int halvings);
    void loadOneHidden();
    /// Loads foreseen pictures into the atlas's free room until the frame has spent its share of time on them.
    void loadForeseen(std::chrono::steady_clock::time_point until);
    /// Starts decoding the next pictures that show soon, in the order in which they show, as far as the budget of
    /// large pictures holds them with what is held.
    void decodeSoon();
    /// Uploads the rows of large pictures that show soon, once decoded, until then.
    void uploadSoon(std::chrono::steady_clock::time_point until);
    /// Whether a picture that stands alone is no longer wanted by the scene: neither drawn nor hidden by this frame,
    /// and not held early to show yet.
    bool hasGoneBy(const Key& key, const Entry& entry) const;
    /// The pixels of the pictures that stand alone and have not gone by.
    std::size_t pixelsInSight() const;
    /// Lets what has gone by go, oldest first, until `incomingPixels` fit in the budget, if they can; says whether
    /// they do.
    bool makeRoomFromWhatWentBy(std::size_t incomingPixels);
    /// Uploads what is left of the picture under way and holds it.
    Entry finishEarlyUpload();
    /// Hands the device the next rows of a paletted picture from `top`, as many as go at once, in full colour through
    /// the scratch; says how many.
    int uploadRows(const Image& image, DeviceTexture& to, int top);
    /// The pixels of the pictures that stand alone.
    std::size_t ownPixels() const;
    /// The budget's pixels, of pictures as dense as those in force.
    std::size_t pixelBudget() const;
    /// Starts an atlas that overflowed over at its size, once what it holds that has not been drawn for a while
    /// takes room enough to pay for loading the rest again.
    void renewAtlasIfStale();
    std::pair<int, int> sizeOf(const Texture* texture, int halvings) const;

    RenderDevice& device_;
    Assets& assets_;
    const TextureBudgets budgets_;
    Atlas atlas_{device_, budgets_};
    ForeseenTextures foreseen_;
    HiddenTextures hidden_;
    Decodes decodes_;
    std::map<Key, Entry> entries_;
    std::set<Key> announced_;       ///< What the frame under way draws or newly hides, as its beginning said.
    std::set<Key> hiddenNow_;       ///< What it hides, newly or not.
    std::set<const Texture*> near_; ///< Large pictures out of the last frame's sight, but near it, not held.
    std::optional<EarlyUpload> early_;
    Image rowScratch_; ///< Pixels on their way to the device, kept from one upload to the next while a scene loads.
    Phase phase_ = Phase::Between;
    Work work_;
    std::int64_t frame_ = 0;
    int purgesSeen_ = 0;
    /// The device's output and its share of the window's side, when the last frame began, and the frame that began
    /// at a new size at the same share, if one has.
    struct {
        Size size;
        float frameScale = 1;
        std::int64_t changedAt = -1;
    } output_;
    bool destroyedSinceSubmit_ = false; ///< Whether the device may still hold textures that are gone.
};

} // namespace engine
