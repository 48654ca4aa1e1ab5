// The one texture that a scene's small pictures share, and where each of them lies in it.

#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SkylinePacker.h"
#include "engine/render/TextureBudgets.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// One texture on the device that small pictures share, so that most of a frame is one draw call. It is laid out at
/// one of the budgets' sizes and keeps room for pictures before they are loaded; it knows where each lies, not what
/// each shows. Each picture has a border that repeats its edge, which keeps filtering from reaching the neighbours.
class Atlas {
public:
    using Key = TextureUse;
    using Extent = std::pair<int, int>; ///< Width and height in pixels.

    Atlas(RenderDevice& device, const TextureBudgets& budgets) : device_(device), budgets_(budgets) {}

    /// In pixels; 0 by 0 before it is laid out.
    Extent size() const { return {packer_.width(), packer_.height()}; }
    bool isLaidOut() const { return packer_.width() > 0; }
    /// Whether a picture found no room since it was laid out, and stood alone instead.
    bool overflowed() const { return overflowed_; }
    bool hasRoomKeptFor(const Key& key) const { return reserved_.contains(key); }

    /// Whether pictures of these sizes would all find room now; at its largest size, what does not fit stands alone
    /// until the atlas is renewed, so it takes them all.
    bool takes(const std::vector<Extent>& sizes) const;
    /// Lets go of the device's texture and of where everything lay. Says whether it held a texture on the device.
    bool clear();
    /// Lays a cleared atlas out at the smallest size above `area` pixels that holds `sizes` with room for `room`
    /// pixels, or else at the smallest above it that holds them, or else at the largest, and says which. Its texture
    /// is made on the device at once.
    Extent layOut(const std::vector<Extent>& sizes, std::size_t room, std::size_t area);
    /// Starts over at the same size, with the same texture on the device, keeping no room for anything.
    void renew();
    /// Keeps room for a picture of that size that is not yet loaded, if there is room.
    void keepRoom(const Key& key, Extent size);
    /// The room kept for `from` kept for `to` instead, which must be no larger, if there is such room.
    void passRoom(const Key& from, const Key& to);
    /// Keeps the room at `place`, which a picture no smaller than it held, for one that is not yet loaded.
    void keepRoomAt(const Key& key, SkylinePacker::Place place) { reserved_.insert_or_assign(key, place); }
    /// The room kept for it, no longer kept.
    std::optional<SkylinePacker::Place> takeRoom(const Key& key);
    /// Uploads `image` with its border where `room` is, or else where it finds room, going through `scratch`; gives
    /// its top left pixel, in the atlas's pixels. None if it does not belong in the atlas or finds no room.
    std::optional<Vec2> add(const Image& image, std::optional<SkylinePacker::Place> room, Image& scratch);
    const DeviceTexture* texture() const { return texture_.get(); }

private:
    RenderDevice& device_;
    const TextureBudgets& budgets_;
    std::unique_ptr<DeviceTexture> texture_; ///< Made as it is laid out.
    SkylinePacker packer_{0, 0};
    bool overflowed_ = false;
    std::map<Key, SkylinePacker::Place> reserved_;
};

} // namespace engine
