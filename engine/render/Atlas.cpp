// Sizes and fills the shared texture that holds the small pictures of a scene, so that most of a frame is drawn in one
// call, with room kept for pictures not yet loaded and an edge around each that filtering cannot bleed across.

#include "engine/render/Atlas.h"

#include <algorithm>

namespace engine {
namespace {

bool fitsAll(SkylinePacker packer, const std::vector<Atlas::Extent>& sizes) {
    return std::ranges::all_of(sizes,
                               [&](auto size) { return packer.add(size.first + 2, size.second + 2).has_value(); });
}

} // namespace

bool Atlas::takes(const std::vector<Extent>& sizes) const {
    const bool isLargest = size() == budgets_.atlasSizes.back();
    return sizes.empty() || (isLaidOut() && (isLargest || fitsAll(packer_, sizes)));
}

bool Atlas::clear() {
    reserved_.clear();
    const bool held = texture_ != nullptr;
    texture_.reset(); // before its successor is made
    packer_ = SkylinePacker(0, 0);
    overflowed_ = false;
    return held;
}

Atlas::Extent Atlas::layOut(const std::vector<Extent>& sizes, std::size_t room, std::size_t area) {
    const auto& candidates = budgets_.atlasSizes;
    const auto fitting = [&](std::size_t least) {
        return std::ranges::find_if(candidates, [&](const Extent& candidate) {
            const std::size_t pixels = static_cast<std::size_t>(candidate.first) * candidate.second;
            return pixels > area && pixels >= least && fitsAll(SkylinePacker(candidate.first, candidate.second), sizes);
        });
    };
    auto chosen = fitting(room);
    if (chosen == candidates.end())
        chosen = fitting(0);
    const Extent extent = chosen == candidates.end() ? candidates.back() : *chosen;
    packer_ = SkylinePacker(extent.first, extent.second);
    // Made now, in the frame that lays it out: a scene's first frame, which the player waits for anyway. Made when the
    // first picture is placed, it would fall in the frame after wherever a title card hides all, as it does over a
    // level, and a device that keeps its textures in memory fills the whole of it there, which made that frame the
    // slowest of the level.
    texture_ = device_.createTexture(extent.first, extent.second);
    return extent;
}

void Atlas::renew() {
    packer_ = SkylinePacker(packer_.width(), packer_.height());
    overflowed_ = false;
    reserved_.clear();
}

void Atlas::keepRoom(const Key& key, Extent size) {
    if (reserved_.contains(key))
        return;
    if (const auto place = packer_.add(size.first + 2, size.second + 2))
        reserved_.emplace(key, *place);
}

void Atlas::passRoom(const Key& from, const Key& to) {
    if (reserved_.contains(to))
        return;
    if (auto kept = reserved_.extract(from)) {
        kept.key() = to;
        reserved_.insert(std::move(kept));
    }
}

std::optional<SkylinePacker::Place> Atlas::takeRoom(const Key& key) {
    auto kept = reserved_.extract(key);
    return kept ? std::optional(kept.mapped()) : std::nullopt;
}

std::optional<Vec2> Atlas::add(const Image& image, std::optional<SkylinePacker::Place> room, Image& scratch) {
    if (!isLaidOut() || !budgets_.belongsInAtlas({image.width, image.height}))
        return std::nullopt;
    const auto place = room ? room : packer_.add(image.width + 2, image.height + 2);
    if (!place) {
        overflowed_ = true;
        return std::nullopt;
    }
    image.copyRegion(-1, -1, image.width + 2, image.height + 2, scratch);
    texture_->upload(scratch, place->left, place->top);
    return Vec2{static_cast<float>(place->left + 1), static_cast<float>(place->top + 1)};
}

} // namespace engine
