#include "engine/render/TextureCache.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int atlasSide = 2048;
constexpr std::size_t largestInAtlas = 400 * 400;
constexpr int tallestInAtlas = 512;
/// Textures that stand alone may take this many pixels (32 MiB) before those that are not being drawn have to go.
constexpr std::size_t pixelBudget = std::size_t{8} << 20;
/// Undrawn for this many frames, a texture probably belongs to a scene that is gone.
constexpr int staleFrames = 120;
/// Undrawn for this many, it goes even if there is room. A long level's opening pictures must last until its replay.
constexpr int forgottenFrames = 18000;

} // namespace

TextureCache::TextureCache(RenderDevice& device)
    : device_(device), atlas_(device.createTexture(atlasSide, atlasSide)), packer_(atlasSide) {}

void TextureCache::expect(const Texture* texture, int halvings) {
    const bool worthAThread =
        texture && texture->decodesOnAnyThread && texture->size.width * texture->size.height > largestInAtlas;
    if (worthAThread && !entries_.contains({texture, halvings}) && !decoding_.contains(texture))
        decoding_.emplace(texture, std::async(std::launch::async | std::launch::deferred, texture->decode));
}

TextureCache::Placement TextureCache::place(const Texture* texture, int halvings) {
    const auto [entry, isNew] = entries_.try_emplace({texture, halvings});
    if (isNew)
        entry->second = load(texture, halvings);
    entry->second.lastDrawn = frame_;
    return entry->second.placement;
}

const Coverage* TextureCache::coverage(const Texture* texture, int halvings) const {
    const auto entry = entries_.find({texture, halvings});
    return entry == entries_.end() ? nullptr : &entry->second.coverage;
}

Image TextureCache::decode(const Texture* texture, int halvings) {
    if (!texture)
        return {1, 1, {255, 255, 255, 255}};
    auto started = decoding_.extract(texture);
    Image image = started ? started.mapped().get() : texture->decode();
    if (Size{static_cast<float>(image.width), static_cast<float>(image.height)} != texture->size) {
        assets().reportFaulty(texture->name);
        return {};
    }
    for (int i = 0; i < halvings; ++i)
        image = image.halved();
    return image;
}

TextureCache::Entry TextureCache::load(const Texture* texture, int halvings) {
    const Image image = decode(texture, halvings);
    if (image.empty())
        return {};
    const float shrink = 1 / static_cast<float>(1 << halvings);
    Entry entry{.pixels = image.pixels.size(), .coverage = Coverage::of(image)};

    if (entry.pixels <= largestInAtlas && image.height <= tallestInAtlas) {
        // A border that repeats the edge keeps filtering from reaching the neighbours.
        if (const auto place = packer_.add(image.width + 2, image.height + 2)) {
            atlas_->upload(image.region(-1, -1, image.width + 2, image.height + 2), place->left, place->top);
            const Vec2 origin =
                Vec2{static_cast<float>(place->left + 1), static_cast<float>(place->top + 1)} / atlasSide;
            entry.placement = {atlas_.get(), {shrink / atlasSide, 0, 0, shrink / atlasSide, origin.x, origin.y}};
            return entry;
        }
        atlasOverflowed_ = true;
    }
    entry.own = device_.createTexture(image.width, image.height);
    entry.own->upload(image, 0, 0);
    entry.placement = {entry.own.get(),
                       {.a = shrink / static_cast<float>(image.width), .d = shrink / static_cast<float>(image.height)}};
    return entry;
}

void TextureCache::endFrame() {
    evictLargeTextures();
    renewAtlasIfStale();
    ++frame_;
}

void TextureCache::evictLargeTextures() {
    const bool purged = std::exchange(purgesSeen_, assets().purges()) != assets().purges();
    const int mostIdleFrames = purged ? 0 : forgottenFrames;
    while (true) {
        std::size_t total = 0;
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (!entry->second.own)
                continue;
            total += entry->second.pixels;
            if (oldest == entries_.end() || entry->second.lastDrawn < oldest->second.lastDrawn)
                oldest = entry;
        }
        if (total == 0 || frame_ - oldest->second.lastDrawn <= (total > pixelBudget ? 0 : mostIdleFrames))
            return;
        entries_.erase(oldest);
    }
}

void TextureCache::renewAtlasIfStale() {
    if (!atlasOverflowed_)
        return;
    // Starting over pays only if it frees real room; a scene that overflows by itself must not do so every frame.
    std::size_t stalePixels = 0;
    for (const auto& [key, entry] : entries_)
        if (!entry.own && frame_ - entry.lastDrawn > staleFrames)
            stalePixels += entry.pixels;
    if (stalePixels < atlasSide * atlasSide / 4)
        return;
    std::erase_if(entries_, [](const auto& item) { return item.second.pixels <= largestInAtlas; });
    packer_ = ShelfPacker(atlasSide);
    atlasOverflowed_ = false;
}

} // namespace engine
