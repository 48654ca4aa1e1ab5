// Keeps pictures on the device while they are drawn: small ones packed into the atlas, large ones alone, and those a
// scene no longer shows let go before the next one loads, so that two scenes' pictures are never held at once.

#include "engine/render/TextureCache.h"

#include "engine/Log.h"
#include "engine/render/Assets.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <limits>
#include <ranges>

namespace engine {
namespace {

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

/// Of a texture that has a holder of its own, the size of `image`.
TextureCache::Placement standingAlone(const DeviceTexture& holder, const Image& image, float shrink) {
    return {&holder, shrink, {}, {static_cast<float>(image.width), static_cast<float>(image.height)}};
}

/// Pictures that show soon decoded at once, beside the one being uploaded: each holds its pixels until it is
/// uploaded, and the next is enough to keep the uploads going.
constexpr int soonDecodedAhead = 1;

/// The copy that a picture drawn small is drawn from.
Image halved(Image image, int halvings) {
    for (int i = 0; i < halvings; ++i)
        image = std::move(image).expanded().halved();
    return image;
}

/// With the border that each has in the atlas.
std::size_t areaInAtlas(std::span<const std::pair<int, int>> sizes) {
    std::size_t area = 0;
    for (const auto& [width, height] : sizes)
        area += static_cast<std::size_t>(width + 2) * (height + 2);
    return area;
}

} // namespace

TextureCache::TextureCache(RenderDevice& device, Assets& assets, TextureBudgets budgets)
    : device_(device), assets_(assets), budgets_(std::move(budgets)) {}

std::pair<int, int> TextureCache::sizeOf(const Texture* texture, int halvings) const {
    return texture ? texture->sizeHalved(halvings) : std::pair{1, 1};
}

void TextureCache::beginFrame(std::span<const TextureUse> drawn, std::span<const TextureUse> hid, float frameScale) {
    assert(phase_ == Phase::Between && "a frame begins only once the one before has ended");
    phase_ = Phase::Placing;
    work_ = {};
    const bool purged = std::exchange(purgesSeen_, assets_.purges()) != assets_.purges();
    // Glyphs and halved pictures are chosen for the output's size, so once a new size has held for a moment, what the
    // frame does not draw goes as after a purge, and the atlas is laid out anew for what it does. Otherwise every size
    // that a window passes through would leave its own set behind. A new share of the window's side that frames are
    // drawn at is not a new size: pictures are halved for the window's pixels, and starting over would decode all
    // that the frame shows at once. Only its glyphs are new, and those of the scale before stay until the atlas
    // overflows and they are stale.
    const Size output = device_.outputSizeAtStart();
    if (output != output_.size) {
        if (output_.size != Size{} && frameScale == output_.frameScale)
            output_.changedAt = frame_;
        output_.size = output;
    }
    output_.frameScale = frameScale;
    const bool leavesTheRest =
        purged || (output_.changedAt >= 0 && frame_ - output_.changedAt == budgets_.framesToSettle);
    if (purged) {
        foreseen_.unloadAll();
        hidden_.clear();
        decodes_.dropAll();
        destroyedSinceSubmit_ |= early_.has_value();
        early_.reset();
    }
    // What the frame newly hides is wanted as much as what it draws: it is loaded soon, and the atlas is sized for it.
    hidden_.noteFrame(hid, drawn, [&](const Key& key) { return entries_.contains(key); });
    const std::vector<Key>& newlyHidden = hidden_.newlyHidden();
    std::vector<Key> wanted(drawn.begin(), drawn.end());
    wanted.insert(wanted.end(), newlyHidden.begin(), newlyHidden.end());

    announced_.clear();
    hiddenNow_ = {hid.begin(), hid.end()};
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
        if (budgets_.belongsInAtlas(size))
            wantedInAtlas.push_back(key);
        else if (held == entries_.end())
            incomingPixels += static_cast<std::size_t>(size.first) * size.second;
    }
    evictLarge(incomingPixels, std::numeric_limits<std::int64_t>::max(), leavesTheRest);
    fitAtlas(wantedInAtlas, leavesTheRest);
    letGoOfDestroyed();
    // Only now, since an atlas made anew lets go of what it held, and the frame places that again. What is drawn
    // first, from the top down, as the pictures on top may hide the others.
    for (auto each = announced.rbegin(); each != announced.rend(); ++each)
        if (!entries_.contains(*each) && std::ranges::find(newlyHidden, *each) == newlyHidden.end())
            decodeAhead(*each, budgets_.smallestDecodedAside);
    // Those that wait for later frames hold their pixels until then, so only the large ones, which would be decoded
    // on a thread anyway.
    for (const Key& key : newlyHidden)
        decodeAhead(key, budgets_.largestInAtlas + 1);
    // After what this frame draws, which it waits for.
    decodeSoon();
}

void TextureCache::decodeSoon() {
    std::vector<Key> held;
    for (const Key& key : foreseen_.soon())
        if (entries_.contains(key))
            held.push_back(key);
    for (const Key& key : held)
        foreseen_.forgetSoon(key);
    // What has gone by makes room for what comes, as the frame that shows it would push it out anyway.
    std::size_t pixels =
        pixelsInSight() + (early_ ? static_cast<std::size_t>(early_->image.width) * early_->image.height : 0);
    int started = 0;
    for (const Key& key : foreseen_.soon()) {
        const auto [width, height] = sizeOf(key.texture, key.halvings);
        pixels += static_cast<std::size_t>(width) * height;
        // Past the budget it would only push out what shows; it waits until more has gone by.
        if (pixels > pixelBudget() || started == soonDecodedAhead)
            return;
        decodeAhead(key, budgets_.largestInAtlas + 1);
        ++started;
    }
}

bool TextureCache::decodesAside(const Key& key, std::size_t smallest) const {
    const Texture* texture = key.texture;
    // One that shows while it is being uploaded has its pixels already.
    if (early_ && early_->key == key)
        return false;
    return texture && texture->decodesOnAnyThread &&
           static_cast<std::size_t>(texture->size.width * texture->size.height) >= smallest;
}

void TextureCache::decodeAhead(const Key& key, std::size_t smallest) {
    if (decodesAside(key, smallest))
        decodes_.start(key.texture);
}

TextureCache::Placement TextureCache::place(const Texture* texture, int halvings) {
    assert(phase_ == Phase::Placing && "textures are placed between the beginning of a frame and its end");
    // The frame's room was made and its atlas sized for what it said; anything else could push out what it draws.
    assert(announced_.contains({texture, halvings}) && "a frame places only what it said at its beginning");
    const auto [entry, isNew] = entries_.try_emplace({texture, halvings});
    if (isNew)
        entry->second = load(texture, halvings);
    entry->second.lastDrawn = frame_;
    entry->second.shown = true;
    return entry->second.placement;
}

void TextureCache::evictLarge(std::size_t incomingPixels, std::int64_t forgotten, bool all) {
    // The picture under way holds its texture already, unless the frame draws it and so counts it as incoming.
    const std::size_t underWay = early_ && !announced_.contains(early_->key)
                                     ? static_cast<std::size_t>(early_->image.width) * early_->image.height
                                     : 0;
    while (true) {
        std::size_t total = incomingPixels + underWay;
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (!entry->second.own)
                continue;
            total += entry->second.pixels;
            if (entry->second.lastDrawn < frame_ &&
                (oldest == entries_.end() || entry->second.lastDrawn < oldest->second.lastDrawn))
                oldest = entry;
        }
        if (oldest == entries_.end() && underWay > 0 && total > pixelBudget()) {
            // What shows comes first: the picture under way waits until there is room for it again.
            foreseen_.putBackSoon(early_->key);
            early_.reset();
            destroyedSinceSubmit_ = true;
            return;
        }
        if (oldest == entries_.end() ||
            !(all || total > pixelBudget() || frame_ - oldest->second.lastDrawn > forgotten))
            return;
        entries_.erase(oldest);
        destroyedSinceSubmit_ = true;
    }
}

void TextureCache::fitAtlas(const std::vector<Key>& wanted, bool leavesTheRest) {
    // What the scene will show later counts as soon as it is known, so that it finds room when it comes.
    std::vector<Key> keys = wanted;
    const std::size_t shownNow = keys.size();
    const bool checksForesight = foreseen_.takeNewsAt(frame_);
    for (const Key& key : foreseen_.pictures())
        if (std::ranges::find(wanted, key) == wanted.end())
            keys.push_back(key);
    std::vector<Key> unplaced;
    std::vector<std::pair<int, int>> unplacedSizes;
    const Texture* unforeseen = nullptr; // for the log: what a scene did not foresee
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key& key = keys[i];
        if (i < shownNow)
            takeRoomOfWhole(key, wanted);
        const bool hasRoom = entries_.contains(key) || atlas_.hasRoomKeptFor(key);
        if (!hasRoom && (i < shownNow || checksForesight)) {
            unplaced.push_back(key);
            unplacedSizes.push_back(sizeOf(key.texture, key.halvings));
            if (!unforeseen && i < shownNow && !foreseen_.contains(key))
                unforeseen = key.texture;
        }
    }
    const bool holdsLeftovers =
        leavesTheRest && std::ranges::any_of(entries_, [&](const auto& item) {
            return !item.second.own && item.second.placement.holder && item.second.lastDrawn < frame_;
        });
    if (!holdsLeftovers && atlas_.takes(unplacedSizes)) {
        // In the order tried, and a newly foreseen picture keeps its room, so that what comes unforeseen in between
        // cannot take it.
        for (const Key& key : unplaced)
            reserve(key);
        return;
    }
    startAtlasOver(keys, shownNow, holdsLeftovers, unforeseen);
}

void TextureCache::takeRoomOfWhole(const Key& key, const std::vector<Key>& wanted) {
    const Key whole{key.texture, 0};
    if (key.halvings == 0 || entries_.contains(key) || atlas_.hasRoomKeptFor(key) || !foreseen_.contains(whole) ||
        std::ranges::find(wanted, whole) != wanted.end())
        return;
    // Loaded early and not drawn, the whole one gives up its place, which holds the halved one.
    if (const auto held = entries_.find(whole);
        held != entries_.end() && !held->second.own && held->second.placement.holder == atlas_.texture()) {
        const Vec2 corner = held->second.placement.corner;
        atlas_.keepRoomAt(key, {static_cast<int>(corner.x) - 1, static_cast<int>(corner.y) - 1});
        entries_.erase(held);
        return;
    }
    atlas_.passRoom(whole, key);
}

void TextureCache::startAtlasOver(const std::vector<Key>& keys, std::size_t shownNow, bool anySize,
                                  const Texture* unforeseen) {
    // Starting over costs this frame the decoding of its small pictures again, which is far less than a scene's.
    // Growing goes past the present size, so that a scene does not start over in every frame that shows more; after a
    // purge, what it held is gone, and any size will do.
    const auto [width, height] = atlas_.size();
    const std::size_t area = anySize ? 0 : static_cast<std::size_t>(width) * height;
    std::erase_if(entries_, [](const auto& item) { return !item.second.own && item.second.placement.holder; });
    foreseen_.unloadAll(); // what had been loaded early went with the atlas
    destroyedSinceSubmit_ |= atlas_.clear();
    if (keys.empty())
        return;
    letGoOfDestroyed();

    // Room for as much again, where there is a size for it: growing later would hold two atlases for a moment. A
    // scene that foresaw its pictures needs room only for what it could not.
    std::vector<std::pair<int, int>> sizes;
    for (const Key& key : keys)
        sizes.push_back(sizeOf(key.texture, key.halvings));
    const std::size_t usedNow = areaInAtlas(std::span(sizes).first(shownNow));
    const std::size_t used = areaInAtlas(sizes);
    const auto size = atlas_.layOut(sizes, std::max(2 * usedNow, used + used / budgets_.unforeseenShare), area);
    work_.atlasRemade = true;
    log("the atlas is %d x %d for %zu pictures of %zu pixels%s%s", size.first, size.second, sizes.size(), used,
        unforeseen ? ", first for " : "", unforeseen ? unforeseen->name.c_str() : "");
    // Placed as they were tried, which is what makes the trial true: in the order in which they come to be loaded, a
    // skyline may pack them worse.
    for (const Key& key : keys)
        reserve(key);
}

void TextureCache::reserve(const Key& key) {
    if (!entries_.contains(key))
        atlas_.keepRoom(key, sizeOf(key.texture, key.halvings));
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
    // Waiting for a picture under way counts as decoding it, as it is what the frame waits for.
    const Stopwatch decoding(work_.decoding);
    std::optional<Image> started = decodes_.take(texture);
    Image image = started ? std::move(*started) : texture->decode();
    if (Size{static_cast<float>(image.width), static_cast<float>(image.height)} != texture->size) {
        assets_.reportFaulty(texture->name);
        return {};
    }
    image = halved(std::move(image), halvings);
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
    if (early_ && early_->key == Key{texture, halvings})
        return finishEarlyUpload();
    const auto room = atlas_.takeRoom({texture, halvings});
    Image image = decode(texture, halvings);
    if (image.empty())
        return {};
    const Stopwatch placing(work_.uploading);
    const float shrink = 1 / static_cast<float>(1 << halvings);
    Entry entry{.pixels = static_cast<std::size_t>(image.width) * image.height};

    if (const auto corner = atlas_.add(image, room, rowScratch_)) {
        ++work_.uploads;
        const auto [width, height] = atlas_.size();
        entry.placement = {atlas_.texture(), shrink, *corner, {static_cast<float>(width), static_cast<float>(height)}};
        return entry;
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

void TextureCache::expect(std::span<const TextureUse> near) {
    near_.clear();
    const auto wholePixels = [](const Texture* texture) {
        return static_cast<std::size_t>(texture->size.width) * static_cast<std::size_t>(texture->size.height);
    };
    bool underWay = false;
    std::size_t held = pixelsInSight();
    std::optional<Key> next;
    for (const Key& key : near) {
        if (budgets_.belongsInAtlas(sizeOf(key.texture, key.halvings)) || entries_.contains(key))
            continue;
        near_.insert(key.texture);
        if (decodes_.contains(key.texture)) {
            underWay |= !decodes_.isDone(key.texture);
            held += wholePixels(key.texture);
        } else if (!next && decodesAside(key, budgets_.largestInAtlas + 1)) {
            // One that no thread decodes, as a large label, would stand first for ever and keep the rest waiting.
            next = key;
        }
    }
    // One at a time, as those that show soon are: a thread for each would set aside a stack and memory of its own for
    // every large picture round the view at once. Each is held whole until it shows or leaves the neighbourhood, so
    // the budget bounds them with what shows; a level with many large pictures round the view would hold them all.
    if (next && !underWay && held + wholePixels(next->texture) <= pixelBudget())
        decodeAhead(*next, budgets_.largestInAtlas + 1);
}

void TextureCache::endFrame() {
    assert(phase_ == Phase::Placing && "a frame ends once it has begun");
    // What the loading grew by here, not a stopwatch round it all: the rest of this time is in the frame's time
    // already, and taken from what the frame loaded for what it shows, it would be counted there twice.
    const auto loaded = [&] { return work_.decoding + work_.uploading; };
    const auto loadedForWhatShows = loaded();
    // From the next frame on: the first, which found them hidden, has enough to do.
    loadOneHidden();
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::nanoseconds>(budgets_.foresightPerFrame);
    loadForeseen(until);
    uploadSoon(until);
    work_.ahead = loaded() - loadedForWhatShows;
    hidden_.queueNewlyHidden();
    // A scene that went before its soon pictures showed leaves their decoding behind; until it is done, a scene that
    // wants it again takes it over.
    decodes_.letGoOfDone([&](const Texture* texture) {
        return foreseen_.showsSoon(texture) || hidden_.waitsFor(texture) || near_.contains(texture);
    });
    evictLarge(0, budgets_.forgottenFrames, false);
    renewAtlasIfStale();
    // The scratch is for the frames that load one picture after another; once a scene has all that it waits for, its
    // megabyte goes back, and a label that changes later takes only what its glyphs need.
    if (work_.uploads == 0 && hidden_.isEmpty() && foreseen_.allLoaded() && foreseen_.soon().empty() && !early_)
        rowScratch_ = {};
    phase_ = Phase::Between;
    ++frame_;
}

std::size_t TextureCache::pixelBudget() const {
    return static_cast<std::size_t>(static_cast<double>(budgets_.pixelBudget) * assets_.pixelsPerFittedPixel());
}

std::size_t TextureCache::ownPixels() const {
    std::size_t pixels = 0;
    for (const auto& [key, entry] : entries_)
        pixels += entry.own ? entry.pixels : 0;
    return pixels;
}

void TextureCache::loadOneHidden() {
    const std::size_t held = ownPixels();
    while (const auto next = hidden_.next()) {
        const Key key = *next;
        const auto size = sizeOf(key.texture, key.halvings);
        const std::size_t pixels = static_cast<std::size_t>(size.first) * size.second;
        // Uploaded a few rows a frame with those that show soon, as whole it would make a frame late.
        if (foreseen_.showsSoon(key) || (early_ && early_->key == key))
            continue;
        // Hidden by a frame before, at a size or a halving that this one no longer has: it is not about to show, and
        // loaded now it would stay until pushed out. A window resized on every frame leaves a queue of them.
        if (!hiddenNow_.contains(key))
            continue;
        // Past the budget it would only push out what shows. Its decoding, if under way, goes once done.
        if (entries_.contains(key) || (!budgets_.belongsInAtlas(size) && held + pixels > pixelBudget())) {
            decodes_.drop(key.texture);
            continue;
        }
        entries_.try_emplace(key, load(key.texture, key.halvings)).first->second.lastDrawn = frame_;
        return;
    }
}

void TextureCache::foresee(const Foresight& foresight) {
    foreseen_.foresee(foresight, budgets_);
    // Its scene went, and the device must let go of it before the next scene's pictures are made.
    if (early_ && !foreseen_.showsSoon(early_->key.texture)) {
        early_.reset();
        destroyedSinceSubmit_ = true;
    }
}

void TextureCache::loadForeseen(std::chrono::steady_clock::time_point until) {
    // The frame that sized the atlas for them has the scene's first pictures to load.
    if (foreseen_.wasSizedAt(frame_) || !atlas_.isLaidOut())
        return;
    while (!foreseen_.allLoaded() && std::chrono::steady_clock::now() < until) {
        const Key key = *foreseen_.nextUnloaded();
        // Where it found no room, it would stand alone, and only what shows should.
        if (entries_.contains(key) || !atlas_.hasRoomKeptFor(key))
            continue;
        entries_.try_emplace(key, load(key.texture, key.halvings)).first->second.lastDrawn = frame_;
    }
}

void TextureCache::uploadSoon(std::chrono::steady_clock::time_point until) {
    if (foreseen_.wasSizedAt(frame_))
        return;
    while (std::chrono::steady_clock::now() < until) {
        if (!early_) {
            // In the order in which they show, once decoded; the frame does not wait for one.
            if (foreseen_.soon().empty())
                return;
            const Key key = foreseen_.soon().front();
            if (entries_.contains(key)) {
                foreseen_.forgetSoon(key);
                continue;
            }
            if (!decodes_.isDone(key.texture))
                return;
            const auto [width, height] = sizeOf(key.texture, key.halvings);
            // Past the budget it would only push out what shows, and its pixels would wait for room: it is decoded
            // again once there is.
            const std::size_t incoming = static_cast<std::size_t>(width) * height;
            if (ownPixels() + incoming > pixelBudget()) {
                if (!makeRoomFromWhatWentBy(incoming))
                    decodes_.drop(key.texture);
                // What went must be gone before what comes is made, which the next frame's beginning sees to.
                return;
            }
            foreseen_.forgetSoon(key);
            Image image = *decodes_.take(key.texture);
            // Broken, it is reported when it shows.
            if (Size{static_cast<float>(image.width), static_cast<float>(image.height)} != key.texture->size)
                continue;
            if (key.halvings > 0) {
                const Stopwatch halving(work_.decoding);
                image = halved(std::move(image), key.halvings);
                ++work_.decoded;
                work_.decodedPixels += static_cast<std::size_t>(width) * height;
            }
            early_ = EarlyUpload{key, std::move(image), device_.createTexture(width, height)};
        }
        EarlyUpload& early = *early_;
        {
            const Stopwatch uploading(work_.uploading);
            early.uploadedRows += uploadRows(early.image, *early.own, early.uploadedRows);
        }
        if (early.uploadedRows == early.image.height) {
            Entry& held = entries_.try_emplace(early.key, finishEarlyUpload()).first->second;
            held.lastDrawn = frame_;
            held.shown = false;
        }
    }
}

bool TextureCache::hasGoneBy(const Key& key, const Entry& entry) const {
    return entry.lastDrawn < frame_ && entry.shown && !hiddenNow_.contains(key);
}

std::size_t TextureCache::pixelsInSight() const {
    std::size_t pixels = 0;
    for (const auto& [key, entry] : entries_)
        if (entry.own && !hasGoneBy(key, entry))
            pixels += entry.pixels;
    return pixels;
}

bool TextureCache::makeRoomFromWhatWentBy(std::size_t incomingPixels) {
    // Letting some go for less than room enough would only have them loaded again.
    if (pixelsInSight() + incomingPixels > pixelBudget())
        return false;
    while (ownPixels() + incomingPixels > pixelBudget()) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry->second.own && hasGoneBy(entry->first, entry->second) &&
                (oldest == entries_.end() || entry->second.lastDrawn < oldest->second.lastDrawn))
                oldest = entry;
        if (oldest == entries_.end())
            return false;
        entries_.erase(oldest);
        destroyedSinceSubmit_ = true;
    }
    return true;
}

int TextureCache::uploadRows(const Image& image, DeviceTexture& to, int top) {
    const int rows = std::min(budgets_.rowsPerUpload, image.height - top);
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
    Entry entry{.placement = standingAlone(*early.own, image, 1 / static_cast<float>(1 << early.key.halvings)),
                .own = std::move(early.own),
                .pixels = static_cast<std::size_t>(image.width) * image.height};
    return entry;
}

void TextureCache::renewAtlasIfStale() {
    if (!atlas_.overflowed())
        return;
    // Starting over pays only if it frees real room; a scene that overflows by itself must not do so every frame.
    std::size_t stalePixels = 0;
    for (const auto& [key, entry] : entries_)
        if (!entry.own && frame_ - entry.lastDrawn > budgets_.staleFrames)
            stalePixels += entry.pixels;
    const auto [width, height] = atlas_.size();
    if (stalePixels < static_cast<std::size_t>(width) * height / 4)
        return;
    // What belongs in the atlas goes, and with it what stood alone only because the atlas was full, so that it finds
    // room in the atlas started over; a picture too tall for the atlas stays where it is.
    std::erase_if(entries_, [&](const auto& item) {
        if (!budgets_.belongsInAtlas(sizeOf(item.first.texture, item.first.halvings)))
            return false;
        destroyedSinceSubmit_ |= item.second.own != nullptr;
        return true;
    });
    atlas_.renew();
    // What was foreseen finds its room again when the next frame begins, or the atlas is made anew for it.
    foreseen_.unloadAndResize();
}

} // namespace engine
