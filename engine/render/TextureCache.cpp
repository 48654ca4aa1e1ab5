#include "engine/render/TextureCache.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <limits>
#include <ranges>
#include <set>

namespace engine {
namespace {

/// The atlas grows through these, each larger than the one before; every graphics chip takes the largest. A level
/// needs a quarter to a half of it. Steps of half a side keep the room to spare within half of what is used.
constexpr std::array<std::pair<int, int>, 8> atlasSizes{
    {{512, 512}, {1024, 512}, {1024, 1024}, {1536, 1024}, {2048, 1024}, {1536, 1536}, {2048, 1536}, {2048, 2048}}};
constexpr std::size_t largestInAtlas = 400 * 400;
constexpr int tallestInAtlas = 512;
/// A picture that the frame draws new is decoded on a thread of its own from this size, side by side with the others:
/// the first frame of a menu decodes a score of them. Below it, a thread costs more than it saves.
constexpr std::size_t smallestDecodedAside = 128 * 128;
/// Textures that stand alone may take this many pixels (28 MiB) before those that are not being drawn have to go. Level
/// 230's fall past the Earth draws 28 MiB of them in one frame; more room only holds pictures gone by.
constexpr std::size_t pixelBudget = std::size_t{7} << 20;
/// Undrawn for this many frames, a texture probably belongs to a scene that is gone.
constexpr int staleFrames = 120;
/// Undrawn for this many, it goes even if there is room. A long level's opening pictures must last until its replay.
constexpr int forgottenFrames = 18000;
/// A large picture reaches the device this many rows at a time, so that it is never held in full twice.
constexpr int rowsPerUpload = 64;
/// Room in an atlas sized for a scene's foreseen pictures, as a share of them, for what it could not foresee: text
/// that changes, and pictures drawn halved as well as whole.
constexpr std::size_t unforeseenShare = 4;
/// What a frame may spend on loading foreseen pictures. One of them takes a fraction of a millisecond.
constexpr std::chrono::duration<double, std::milli> foresightPerFrame{2};

/// Adds the time from its making to its end to a sum, whichever way the scope is left.
class Stopwatch {
public:
    explicit Stopwatch(std::chrono::duration<double, std::milli>& sum) : sum_(sum) {}
    ~Stopwatch() { sum_ += std::chrono::steady_clock::now() - started_; }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    std::chrono::duration<double, std::milli>& sum_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

/// In pixels, once halved.
std::pair<int, int> sizeOf(const Texture* texture, int halvings) {
    if (!texture)
        return {1, 1};
    auto width = static_cast<int>(texture->size.width);
    auto height = static_cast<int>(texture->size.height);
    for (int i = 0; i < halvings; ++i) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    return {width, height};
}

bool belongsInAtlas(std::pair<int, int> size) {
    return static_cast<std::size_t>(size.first) * size.second <= largestInAtlas && size.second <= tallestInAtlas;
}

/// With a border that repeats the edge, which keeps filtering from reaching the neighbours.
bool fitsAll(SkylinePacker packer, const std::vector<std::pair<int, int>>& sizes) {
    return std::ranges::all_of(sizes,
                               [&](auto size) { return packer.add(size.first + 2, size.second + 2).has_value(); });
}

/// Of a texture that has a holder of its own, the size of `image`.
TextureCache::Placement standingAlone(const DeviceTexture& holder, const Image& image, float shrink) {
    return {&holder, shrink, {}, {static_cast<float>(image.width), static_cast<float>(image.height)}};
}

} // namespace

TextureCache::TextureCache(RenderDevice& device) : device_(device) {}

void TextureCache::beginFrame(std::span<const TextureUse> drawn, std::span<const TextureUse> hid) {
    assert(phase_ == Phase::Between && "a frame begins only once the one before has ended");
    phase_ = Phase::Placing;
    work_ = {};
    const bool purged = std::exchange(purgesSeen_, assets().purges()) != assets().purges();
    if (purged) {
        unloadedForeseen_ = foreseen_;
        hidden_.clear();
        hiddenBefore_.clear();
        decoding_.clear();
        destroyedSinceSubmit_ |= early_.has_value();
        early_.reset();
    }
    // What the frame newly hides is wanted as much as what it draws: it is loaded soon, and the atlas is sized for it.
    std::vector<Key> wanted(drawn.begin(), drawn.end());
    std::vector<Key> newlyHidden;
    for (const Key& key : hid)
        if (std::ranges::find(hiddenBefore_, key) == hiddenBefore_.end() && !entries_.contains(key) &&
            std::ranges::find(drawn, key) == drawn.end())
            newlyHidden.push_back(key);
    hiddenBefore_.assign(hid.begin(), hid.end());
    wanted.insert(wanted.end(), newlyHidden.begin(), newlyHidden.end());

    announced_.clear();
    std::vector<Key> wantedInAtlas;
    std::vector<Key> announced;
    std::size_t incomingPixels = 0;
    for (const Key& key : wanted) {
        if (!announced_.insert(key).second)
            continue;
        announced.push_back(key);
        const auto size = sizeOf(key.texture, key.halvings);
        const auto held = entries_.find(key);
        if (held != entries_.end())
            held->second.lastDrawn = frame_;
        if (belongsInAtlas(size))
            wantedInAtlas.push_back(key);
        else if (held == entries_.end())
            incomingPixels += static_cast<std::size_t>(size.first) * size.second;
    }
    evictLarge(incomingPixels, std::numeric_limits<std::int64_t>::max(), purged);
    fitAtlas(wantedInAtlas, purged);
    letGoOfDestroyed();
    // Only now, since an atlas made anew lets go of what it held, and the frame places that again. What is drawn
    // first, from the top down, as the pictures on top may hide the others.
    for (auto each = announced.rbegin(); each != announced.rend(); ++each)
        if (!entries_.contains(*each) && std::ranges::find(newlyHidden, *each) == newlyHidden.end())
            decodeAhead(*each, smallestDecodedAside);
    // Those that wait for later frames hold their pixels until then, so only the large ones, which would be decoded
    // on a thread anyway.
    for (const Key& key : newlyHidden)
        decodeAhead(key, largestInAtlas + 1);
    // After what this frame draws, which it waits for.
    for (const Texture* texture : soon_)
        if (!entries_.contains({texture, 0}) && !(early_ && early_->texture == texture))
            decodeAhead({texture, 0}, largestInAtlas + 1);
    newlyHidden_ = std::move(newlyHidden);
}

void TextureCache::decodeAhead(const Key& key, std::size_t smallest) {
    const Texture* texture = key.texture;
    // One that shows while it is being uploaded has its pixels already.
    if (early_ && early_->texture == texture && key.halvings == 0)
        return;
    const bool worthAThread = texture && texture->decodesOnAnyThread &&
                              static_cast<std::size_t>(texture->size.width * texture->size.height) >= smallest;
    if (worthAThread && !decoding_.contains(texture))
        decoding_.emplace(texture, std::async(std::launch::async | std::launch::deferred, texture->decode));
}

TextureCache::Placement TextureCache::place(const Texture* texture, int halvings) {
    assert(phase_ == Phase::Placing && "textures are placed between the beginning of a frame and its end");
    // The frame's room was made and its atlas sized for what it said; anything else could push out what it draws.
    assert(announced_.contains({texture, halvings}) && "a frame places only what it said at its beginning");
    const auto [entry, isNew] = entries_.try_emplace({texture, halvings});
    if (isNew)
        entry->second = load(texture, halvings);
    entry->second.lastDrawn = frame_;
    return entry->second.placement;
}

void TextureCache::evictLarge(std::size_t incomingPixels, std::int64_t forgotten, bool all) {
    while (true) {
        std::size_t total = incomingPixels;
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (!entry->second.own)
                continue;
            total += entry->second.pixels;
            if (entry->second.lastDrawn < frame_ &&
                (oldest == entries_.end() || entry->second.lastDrawn < oldest->second.lastDrawn))
                oldest = entry;
        }
        if (oldest == entries_.end() || !(all || total > pixelBudget || frame_ - oldest->second.lastDrawn > forgotten))
            return;
        entries_.erase(oldest);
        destroyedSinceSubmit_ = true;
    }
}

void TextureCache::fitAtlas(const std::vector<Key>& wanted, bool purged) {
    // What the scene will show later counts as soon as it is known, so that it finds room when it comes.
    std::vector<Key> keys = wanted;
    const std::size_t shownNow = keys.size();
    const bool checksForesight = std::exchange(foresightIsNew_, false);
    if (checksForesight)
        foresightSizedAt_ = frame_;
    for (const Key& key : foreseen_)
        if (std::ranges::find(wanted, key) == wanted.end())
            keys.push_back(key);
    std::vector<std::pair<int, int>> sizes;
    std::vector<Key> unplaced;
    const Texture* firstUnplaced = nullptr; // for the log: what a scene did not foresee
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key& key = keys[i];
        sizes.push_back(sizeOf(key.texture, key.halvings));
        const bool hasRoom = entries_.contains(key) || reserved_.contains(key);
        if (!hasRoom && (i < shownNow || checksForesight)) {
            unplaced.push_back(key);
            if (!firstUnplaced && i < shownNow && std::ranges::find(foreseen_, key) == foreseen_.end())
                firstUnplaced = key.texture;
        }
    }
    std::size_t usedNow = 0;
    for (const auto& [width, height] : std::span(sizes).first(shownNow))
        usedNow += static_cast<std::size_t>(width + 2) * (height + 2);
    const bool holdsLeftovers =
        purged && std::ranges::any_of(entries_, [&](const auto& item) {
            return !item.second.own && item.second.placement.holder && item.second.lastDrawn < frame_;
        });
    const bool isLargest = packer_.width() == atlasSizes.back().first && packer_.height() == atlasSizes.back().second;
    std::vector<std::pair<int, int>> unplacedSizes;
    for (const Key& key : unplaced)
        unplacedSizes.push_back(sizeOf(key.texture, key.halvings));
    // At its largest, what does not fit stands alone until the atlas is renewed.
    if (!holdsLeftovers &&
        (unplaced.empty() || (packer_.width() > 0 && (isLargest || fitsAll(packer_, unplacedSizes))))) {
        // In the order tried, and a newly foreseen picture keeps its room, so that what comes unforeseen in between
        // cannot take it.
        for (const Key& key : unplaced)
            reserve(key);
        return;
    }

    // Starting over costs this frame the decoding of its small pictures again, which is far less than a scene's.
    // Growing goes past the present size, so that a scene does not start over in every frame that shows more.
    const std::size_t area = holdsLeftovers ? 0 : static_cast<std::size_t>(packer_.width()) * packer_.height();
    std::erase_if(entries_, [](const auto& item) { return !item.second.own && item.second.placement.holder; });
    unloadedForeseen_ = foreseen_; // what had been loaded early went with the atlas
    reserved_.clear();
    destroyedSinceSubmit_ |= atlas_ != nullptr;
    atlas_.reset(); // before its successor is made
    packer_ = SkylinePacker(0, 0);
    atlasOverflowed_ = false;
    if (sizes.empty())
        return;
    letGoOfDestroyed();

    // Room for as much again, where there is a size for it: growing later would hold two atlases for a moment. A
    // scene that foresaw its pictures needs room only for what it could not.
    std::size_t used = 0;
    for (const auto& [width, height] : sizes)
        used += static_cast<std::size_t>(width + 2) * (height + 2);
    const std::size_t room = std::max(2 * usedNow, used + used / unforeseenShare);
    const auto fitting = [&](std::size_t least) {
        return std::ranges::find_if(atlasSizes, [&](const auto& candidate) {
            const std::size_t pixels = static_cast<std::size_t>(candidate.first) * candidate.second;
            return pixels > area && pixels >= least && fitsAll(SkylinePacker(candidate.first, candidate.second), sizes);
        });
    };
    auto chosen = fitting(room);
    if (chosen == atlasSizes.end())
        chosen = fitting(0);
    const auto size = chosen == atlasSizes.end() ? atlasSizes.back() : *chosen;
    packer_ = SkylinePacker(size.first, size.second);
    work_.atlasRemade = true;
    log("the atlas is %d x %d for %zu pictures of %zu pixels%s%s", size.first, size.second, sizes.size(), used,
        firstUnplaced ? ", first for " : "", firstUnplaced ? firstUnplaced->name.c_str() : "");
    // Placed as they were tried, which is what makes the trial true: in the order in which they come to be loaded, a
    // skyline may pack them worse.
    for (const Key& key : keys)
        reserve(key);
}

void TextureCache::reserve(const Key& key) {
    if (entries_.contains(key) || reserved_.contains(key))
        return;
    const auto [width, height] = sizeOf(key.texture, key.halvings);
    if (const auto place = packer_.add(width + 2, height + 2))
        reserved_.emplace(key, *place);
}

void TextureCache::letGoOfDestroyed() {
    // What went must be gone before what comes is made, or a change of scene holds both for a moment.
    if (!std::exchange(destroyedSinceSubmit_, false))
        return;
    const Stopwatch submitting(work_.submitting);
    device_.submit();
}

Image TextureCache::decode(const Texture* texture, int halvings) {
    if (!texture)
        return {1, 1, {255, 255, 255, 255}};
    const Stopwatch decoding(work_.decoding);
    auto started = decoding_.extract(texture);
    Image image = started ? started.mapped().get() : texture->decode();
    if (Size{static_cast<float>(image.width), static_cast<float>(image.height)} != texture->size) {
        assets().reportFaulty(texture->name);
        return {};
    }
    for (int i = 0; i < halvings; ++i)
        image = std::move(image).expanded().halved();
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    ++work_.decoded;
    work_.decodedPixels += pixels;
    if (pixels > work_.largestPixels) {
        work_.largest = texture;
        work_.largestPixels = pixels;
    }
    return image;
}

TextureCache::Entry TextureCache::load(const Texture* texture, int halvings) {
    if (early_ && early_->texture == texture && halvings == 0)
        return finishEarlyUpload();
    auto reservation = reserved_.extract({texture, halvings});
    Image image = decode(texture, halvings);
    if (image.empty())
        return {};
    const Stopwatch placing(work_.uploading);
    const float shrink = 1 / static_cast<float>(1 << halvings);
    Entry entry{.pixels = static_cast<std::size_t>(image.width) * image.height};

    if (packer_.width() > 0 && belongsInAtlas({image.width, image.height})) {
        if (const auto place =
                reservation ? std::optional(reservation.mapped()) : packer_.add(image.width + 2, image.height + 2)) {
            // Only now: a frame under a title card may place nothing in it.
            if (!atlas_)
                atlas_ = device_.createTexture(packer_.width(), packer_.height());
            image.copyRegion(-1, -1, image.width + 2, image.height + 2, rowScratch_);
            atlas_->upload(rowScratch_, place->left, place->top);
            ++work_.uploads;
            entry.placement = {atlas_.get(),
                               shrink,
                               {static_cast<float>(place->left + 1), static_cast<float>(place->top + 1)},
                               {static_cast<float>(packer_.width()), static_cast<float>(packer_.height())}};
            return entry;
        }
        atlasOverflowed_ = true;
    }
    entry.own = device_.createTexture(image.width, image.height);
    ++work_.uploads;
    if (image.isPaletted()) {
        for (int top = 0; top < image.height;)
            top += uploadRows(image, *entry.own, top);
    } else {
        entry.own->upload(image, 0, 0);
    }
    entry.placement = standingAlone(*entry.own, image, shrink);
    return entry;
}

void TextureCache::endFrame() {
    assert(phase_ == Phase::Placing && "a frame ends once it has begun");
    // From the next frame on: the first, which found them hidden, has enough to do.
    loadOneHidden();
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(foresightPerFrame);
    loadForeseen(until);
    uploadSoon(until);
    for (const Key& key : newlyHidden_)
        if (std::ranges::find(hidden_, key) == hidden_.end())
            hidden_.push_back(key);
    newlyHidden_.clear();
    letGoOfUnwantedDecodes();
    evictLarge(0, forgottenFrames, false);
    renewAtlasIfStale();
    // The scratch is for the frames that load one picture after another; once a scene has all that it waits for, its
    // megabyte goes back, and a label that changes later takes only what its glyphs need.
    if (work_.uploads == 0 && hidden_.empty() && unloadedForeseen_.empty() && soon_.empty() && !early_)
        rowScratch_ = {};
    phase_ = Phase::Between;
    ++frame_;
}

std::size_t TextureCache::ownPixels() const {
    std::size_t pixels = 0;
    for (const auto& [key, entry] : entries_)
        pixels += entry.own ? entry.pixels : 0;
    return pixels;
}

void TextureCache::loadOneHidden() {
    const std::size_t held = ownPixels();
    while (!hidden_.empty()) {
        const Key key = hidden_.front();
        hidden_.erase(hidden_.begin());
        const auto size = sizeOf(key.texture, key.halvings);
        const std::size_t pixels = static_cast<std::size_t>(size.first) * size.second;
        // Past the budget it would only push out what shows.
        if (entries_.contains(key) || (!belongsInAtlas(size) && held + pixels > pixelBudget)) {
            decoding_.erase(key.texture);
            continue;
        }
        entries_.try_emplace(key, load(key.texture, key.halvings)).first->second.lastDrawn = frame_;
        return;
    }
}

void TextureCache::letGoOfUnwantedDecodes() {
    // A scene that went before its soon pictures showed leaves their decoding behind. Waiting for one that is under
    // way would stall this frame, so it goes once done; until then, a scene that wants it again takes it over.
    std::erase_if(decoding_, [&](auto& decoding) {
        const Texture* texture = decoding.first;
        const bool wanted = std::ranges::find(soon_, texture) != soon_.end() ||
                            std::ranges::any_of(hidden_, [&](const Key& key) { return key.texture == texture; });
        return !wanted && decoding.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void TextureCache::foresee(const Foresight& foresight) {
    foreseen_.clear();
    for (const Texture* texture : foresight.pictures) {
        const Key key{texture, 0};
        if (texture && belongsInAtlas(sizeOf(texture, 0)) && std::ranges::find(foreseen_, key) == foreseen_.end())
            foreseen_.push_back(key);
    }
    unloadedForeseen_ = foreseen_;
    foresightIsNew_ = true;

    soon_.clear();
    for (const Texture* texture : foresight.soon)
        if (texture && texture->decodesOnAnyThread && !belongsInAtlas(sizeOf(texture, 0)) &&
            std::ranges::find(soon_, texture) == soon_.end())
            soon_.push_back(texture);
    // Its scene went, and the device must let go of it before the next scene's pictures are made.
    if (early_ && std::ranges::find(soon_, early_->texture) == soon_.end()) {
        early_.reset();
        destroyedSinceSubmit_ = true;
    }
}

void TextureCache::loadForeseen(std::chrono::steady_clock::time_point until) {
    // The frame that sized the atlas for them has the scene's first pictures to load.
    if (foresightSizedAt_ == frame_ || packer_.width() == 0)
        return;
    while (!unloadedForeseen_.empty() && std::chrono::steady_clock::now() < until) {
        const Key key = unloadedForeseen_.back();
        unloadedForeseen_.pop_back();
        // Where it found no room, it would stand alone, and only what shows should.
        if (entries_.contains(key) || !reserved_.contains(key))
            continue;
        entries_.try_emplace(key, load(key.texture, key.halvings)).first->second.lastDrawn = frame_;
    }
}

void TextureCache::uploadSoon(std::chrono::steady_clock::time_point until) {
    if (foresightSizedAt_ == frame_)
        return;
    while (std::chrono::steady_clock::now() < until) {
        if (!early_) {
            // The first whose decoding is done; the frame does not wait for one.
            const auto ready = std::ranges::find_if(soon_, [&](const Texture* texture) {
                const auto decoding = decoding_.find(texture);
                return decoding != decoding_.end() &&
                       decoding->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            });
            if (ready == soon_.end())
                return;
            const Texture* texture = *ready;
            soon_.erase(ready);
            const auto [width, height] = sizeOf(texture, 0);
            Image image = decoding_.extract(texture).mapped().get();
            // Past the budget it would only push out what shows; broken, it is reported when it shows.
            if (entries_.contains({texture, 0}) ||
                ownPixels() + static_cast<std::size_t>(width) * height > pixelBudget || image.width != width ||
                image.height != height)
                continue;
            early_ = EarlyUpload{texture, std::move(image), device_.createTexture(width, height)};
        }
        EarlyUpload& early = *early_;
        {
            const Stopwatch uploading(work_.uploading);
            early.uploadedRows += uploadRows(early.image, *early.own, early.uploadedRows);
        }
        if (early.uploadedRows == early.image.height)
            entries_.try_emplace({early.texture, 0}, finishEarlyUpload()).first->second.lastDrawn = frame_;
    }
}

int TextureCache::uploadRows(const Image& image, DeviceTexture& to, int top) {
    const int rows = std::min(rowsPerUpload, image.height - top);
    image.copyRows(top, rows, rowScratch_);
    to.upload(rowScratch_, 0, top);
    return rows;
}

TextureCache::Entry TextureCache::finishEarlyUpload() {
    const Stopwatch uploading(work_.uploading);
    EarlyUpload early = std::move(*early_);
    early_.reset();
    const Image& image = early.image;
    for (int top = early.uploadedRows; top < image.height;)
        top += uploadRows(image, *early.own, top);
    ++work_.uploads;
    Entry entry{.placement = standingAlone(*early.own, image, 1),
                .own = std::move(early.own),
                .pixels = static_cast<std::size_t>(image.width) * image.height};
    return entry;
}

void TextureCache::renewAtlasIfStale() {
    if (!atlasOverflowed_)
        return;
    // Starting over pays only if it frees real room; a scene that overflows by itself must not do so every frame.
    std::size_t stalePixels = 0;
    for (const auto& [key, entry] : entries_)
        if (!entry.own && frame_ - entry.lastDrawn > staleFrames)
            stalePixels += entry.pixels;
    if (stalePixels < static_cast<std::size_t>(packer_.width()) * packer_.height() / 4)
        return;
    std::erase_if(entries_, [](const auto& item) { return item.second.pixels <= largestInAtlas; });
    packer_ = SkylinePacker(packer_.width(), packer_.height());
    atlasOverflowed_ = false;
    // What was foreseen finds its room again when the next frame begins, or the atlas is made anew for it.
    reserved_.clear();
    unloadedForeseen_ = foreseen_;
    foresightIsNew_ = !foreseen_.empty();
}

} // namespace engine
