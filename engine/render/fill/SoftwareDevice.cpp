// Fills frames in memory by a graphics card's rules, so that screenshots, tests and a window without a graphics chip
// all show the same pixels.

#include "engine/render/fill/SoftwareDevice.h"

#include "engine/render/fill/Bands.h"
#include "engine/render/fill/DrawnRuns.h"
#include "engine/render/fill/Outline.h"
#include "engine/render/fill/Span.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr Pixel black{0, 0, 0, 255};

} // namespace

/// Draws that are queued for it are filled before its pixels change or go.
struct SoftwareDevice::MemoryTexture : DeviceTexture {
    MemoryTexture(SoftwareDevice& device, int width, int height) : pixels(width, height), device(&device) {}
    ~MemoryTexture() override { device->fillQueued(); }
    MemoryTexture(const MemoryTexture&) = delete;
    MemoryTexture& operator=(const MemoryTexture&) = delete;

    void write(const Image& image, int left, int top) override {
        device->fillQueued();
        for (int y = 0; y < image.height; ++y)
            std::copy_n(&image.at(0, y), image.width, &pixels.at(left, top + y));
    }

    Image pixels;
    SoftwareDevice* device;
};

namespace {

/// Whether the triangles are the two of a quad, as `RenderDevice::quadOver` makes it, over every pixel of `size`: the
/// two fill each pixel once, whatever lies beneath.
bool coversWhole(std::span<const Vertex> triangles, Size size) {
    if (triangles.size() != 6)
        return false;
    const Vec2 topLeft = triangles[0].position, bottomRight = triangles[2].position;
    const Vec2 corners[]{topLeft,     {bottomRight.x, topLeft.y}, bottomRight, topLeft,
                         bottomRight, {topLeft.x, bottomRight.y}};
    for (std::size_t i = 0; i < 6; ++i)
        if (triangles[i].position != corners[i])
            return false;
    return topLeft.x <= 0 && topLeft.y <= 0 && bottomRight.x >= size.width && bottomRight.y >= size.height;
}

/// Tells `took` the time from when it is made to when it goes.
template <class Took>
class Timed {
public:
    explicit Timed(Took took) : took_(std::move(took)) {}
    ~Timed() { took_(std::chrono::steady_clock::now() - started_); }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    Took took_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

} // namespace

SoftwareDevice::SoftwareDevice(int width, int height)
    : layers_{Image(width, height, black)}, frame_{static_cast<float>(width), static_cast<float>(height)} {}

SoftwareDevice::~SoftwareDevice() = default;

std::unique_ptr<DeviceTexture> SoftwareDevice::createTexture(int width, int height) {
    return std::make_unique<MemoryTexture>(*this, width, height);
}

RenderTarget SoftwareDevice::createTarget(Size atLeast) {
    const auto width = static_cast<int>(std::ceil(atLeast.width));
    const auto height = static_cast<int>(std::ceil(atLeast.height));
    return {createTexture(width, height), {static_cast<float>(width), static_cast<float>(height)}};
}

Size SoftwareDevice::outputSize() const {
    return {static_cast<float>(layers_.front().width), static_cast<float>(layers_.front().height)};
}

void SoftwareDevice::resize(int width, int height) {
    fillQueued();
    assert(layers_.size() == 1 && !target_ && "the output is resized between frames");
    dropWindowPixels();
    layers_.front() = Image(width, height, black);
    frame_ = {static_cast<float>(width), static_cast<float>(height)};
    blackPending_ = false;
}

void SoftwareDevice::keepSharpAt(Size window) {
    sharpAt_ = window;
    // Only a frame drawn smaller needs room of its own for the window's pixels.
    if (!drawnSmaller()) {
        dropWindowPixels();
        other_ = shown_ = {};
        sharpRows_.clear();
    }
}

void SoftwareDevice::dropWindowPixels() {
    if (std::exchange(atWindowPixels_, false))
        std::swap(layers_.front(), other_);
}

void SoftwareDevice::beginFrame() {
    fillQueued();
    dropWindowPixels();
    keepingSharp_ = false;
    // Most frames begin by laying a buffer over the whole output, which leaves nothing of the black to see.
    blackPending_ = true;
}

void SoftwareDevice::keepSharpFromHere() {
    assert(layers_.size() == 1 && !target_ && "what is kept sharp begins outside groups and targets");
    fillQueued();
    // The frame under what is kept sharp shows black where nothing was drawn.
    if (drawnSmaller() && !atWindowPixels_)
        blacken();
    keepingSharp_ = true;
    if (!drawnSmaller() || atWindowPixels_)
        return;
    const auto width = static_cast<int>(sharpAt_.width), height = static_cast<int>(sharpAt_.height);
    if (other_.width != width || other_.height != height) {
        other_ = Image(width, height, Pixel{});
        sharpRows_.assign(static_cast<std::size_t>(height), {});
    }
    // Transparent again where the frame before drew: most of the window stays so, under a hero and a HUD.
    shareRows(height, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            if (const auto [from, to] = std::exchange(sharpRows_[static_cast<std::size_t>(y)], {}); from < to)
                std::fill_n(&other_.at(from, y), to - from, Pixel{});
    });
    std::swap(layers_.front(), other_);
    atWindowPixels_ = true;
    shownStale_ = true;
}

void SoftwareDevice::drewRows(const Image& into, int first, int last, int left, int right) {
    if (!atWindowPixels_ || &into != &layers_.front())
        return;
    left = std::max(left, 0);
    right = std::min(right, into.width);
    for (int y = std::max(first, 0); y < std::min(last, into.height); ++y) {
        auto& [from, to] = sharpRows_[static_cast<std::size_t>(y)];
        if (from >= to)
            from = left, to = right;
        else
            from = std::min(from, left), to = std::max(to, right);
    }
    shownStale_ = true;
}

void SoftwareDevice::drewOutline(const Image& into, const Outline& outline, std::span<const Vertex> corners) {
    const auto [leftmost, rightmost] =
        std::ranges::minmax(corners, {}, [](const Vertex& corner) { return corner.position.x; });
    const float low = leftmost.position.x, high = rightmost.position.x;
    drewRows(into, outline.firstRow, outline.lastRow, static_cast<int>(std::floor(low)),
             static_cast<int>(std::ceil(high)) + 1);
}

void SoftwareDevice::showRow(std::uint32_t* out, int y) const {
    const Image& sharp = layers_.front();
    const Image& frame = other_;
    stretchRow(out, frame, sharp.width, sharp.height, y);
    const auto [drawnFrom, drawnTo] = sharpRows_[static_cast<std::size_t>(y)];
    if (drawnFrom >= drawnTo)
        return;
    thread_local std::vector<std::pair<int, int>> runs;
    noteDrawnRuns(sharp, y, drawnFrom, drawnTo, runs);
    for (const auto& [from, to] : runs)
        fillSpan(out + from, to - from, rowsOf(sharp), {from * 65536, y * 65536, 65536, 0}, {255, 255, 255, 255},
                 Laying::Blended);
}

const Image& SoftwareDevice::image() {
    fillQueued();
    if (!atWindowPixels_) {
        blacken();
        return layers_.front();
    }
    if (!std::exchange(shownStale_, false))
        return shown_;
    const Image& sharp = layers_.front();
    if (shown_.width != sharp.width || shown_.height != sharp.height)
        shown_ = Image(sharp.width, sharp.height);
    for (int y = 0; y < sharp.height; ++y)
        showRow(reinterpret_cast<std::uint32_t*>(&shown_.at(0, y)), y);
    return shown_;
}

void SoftwareDevice::tookFilling(std::chrono::duration<double> took) {
    timeFilling_.all += took;
    if (keepingSharp_)
        timeFilling_.keptSharp += took;
}

void SoftwareDevice::blacken() {
    if (!blackPending_)
        return;
    blackPending_ = false;
    Image& output = layers_.front();
    shareRows(output.height, [&](int first, int last) {
        std::fill(output.pixels.begin() + static_cast<std::ptrdiff_t>(first) * output.width,
                  output.pixels.begin() + static_cast<std::ptrdiff_t>(last) * output.width, black);
    });
}

Image& SoftwareDevice::drawnInto(bool coveredWhole, bool queued) {
    if (target_ || layers_.size() > 1)
        return target_ ? *target_ : layers_.back();
    if (coveredWhole)
        blackPending_ = false;
    else if (queued && blackPending_) {
        blackPending_ = false;
        blackUnderQueue_ = true;
    } else
        blacken();
    return layers_.front();
}

void SoftwareDevice::shareRows(int rows, const std::function<void(int first, int last)>& fill) {
    const Timed timed([&](auto took) { tookFilling(took); });
    if (bands_) {
        ++wakeUps_;
        bands_->split(rows, fill);
    } else
        fill(0, rows);
}

void SoftwareDevice::draw(const DeviceTexture& texture, std::span<const Vertex> triangles) {
    fill(static_cast<const MemoryTexture&>(texture).pixels, triangles, Laying::Blended);
}

void SoftwareDevice::drawOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) {
    if (laysOpaqueUnblended_)
        layOpaque(texture, triangles);
    else
        draw(texture, triangles);
}

void SoftwareDevice::copyOpaque(const DeviceTexture& target, Size targetSize, const Rect& pixels) {
    if (laysOpaqueUnblended_)
        copyRows(target, pixels);
    else
        RenderDevice::copyOpaque(target, targetSize, pixels);
}

void SoftwareDevice::layOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) {
    fill(static_cast<const MemoryTexture&>(texture).pixels, triangles, Laying::Opaque);
}

void SoftwareDevice::fill(const Image& texture, std::span<const Vertex> triangles, Laying laying) {
    // Where draws are queued, the black goes under them block by block as they are filled, while the block's rows are
    // at hand, and not in a pass of its own over the whole output.
    const bool queued = bands_ != nullptr;
    Image& into = drawnInto(blackPending_ && laying == Laying::Opaque && coversWhole(triangles, outputSize()), queued);
    if (!queued) {
        forEachOutline(triangles, texture, [&](std::span<const Vertex> corners) {
            if (const auto outline = Outline::of(into, texture, corners, laying)) {
                outline->fillRows(into, 0, into.height);
                drewOutline(into, *outline, corners);
            }
        });
        return;
    }
    // Queued, so that the threads are woken once for all that is drawn into one picture in a row, not for each draw.
    queued_.push_back({&texture, queuedVertices_.size(), triangles.size(), laying});
    queuedVertices_.insert(queuedVertices_.end(), triangles.begin(), triangles.end());
    queuedPixels_ += static_cast<float>(areaOf(triangles));
}

void SoftwareDevice::fillQueued() {
    if (queued_.empty())
        return;
    Image& target = drawnInto(false);
    // Made ready once, for all the blocks of rows that the threads take.
    prepared_.clear();
    for (const Queued& draw : queued_) {
        forEachOutline(std::span(queuedVertices_).subspan(draw.first, draw.count), *draw.texture,
                       [&](std::span<const Vertex> corners) {
                           if (const auto outline = Outline::of(target, *draw.texture, corners, draw.laying)) {
                               prepared_.push_back(*outline);
                               drewOutline(target, *outline, corners);
                           }
                       });
    }
    const bool overBlack = std::exchange(blackUnderQueue_, false);
    const auto fillAll = [&](int first, int last) {
        if (overBlack)
            std::fill(target.pixels.begin() + static_cast<std::ptrdiff_t>(first) * target.width,
                      target.pixels.begin() + static_cast<std::ptrdiff_t>(last) * target.width, black);
        for (const Outline& outline : prepared_)
            if (outline.firstRow < last && outline.lastRow > first)
                outline.fillRows(target, first, last);
    };
    // The black is a whole output's worth of pixels, which is always worth sharing.
    if (overBlack || queuedPixels_ >= pixelsWorthSharing_) {
        shareRows(target.height, fillAll);
    } else {
        const Timed timed([&](auto took) { tookFilling(took); });
        fillAll(0, target.height);
    }
    queued_.clear();
    queuedVertices_.clear();
    queuedPixels_ = 0;
}

void SoftwareDevice::copyRows(const DeviceTexture& target, const Rect& pixels) {
    fillQueued();
    // The texels lie at the pixels' centres, so each pixel takes one texel whole, as it is.
    const Image& from = static_cast<const MemoryTexture&>(target).pixels;
    const Image& drawn = target_ ? *target_ : layers_.back();
    const int left = std::max(0, static_cast<int>(pixels.origin.x));
    const int top = std::max(0, static_cast<int>(pixels.origin.y));
    const int right = std::min({drawn.width, from.width, static_cast<int>(pixels.origin.x + pixels.size.width)});
    const int bottom = std::min({drawn.height, from.height, static_cast<int>(pixels.origin.y + pixels.size.height)});
    Image& into = drawnInto(left == 0 && top == 0 && right == drawn.width && bottom == drawn.height);
    if (left >= right || top >= bottom)
        return;
    drewRows(into, top, bottom, left, right);
    // Most frames begin with a window's worth of it, which one thread copies while the others wait.
    shareRows(bottom - top, [&](int first, int last) {
        for (int y = top + first; y < top + last; ++y)
            std::copy_n(&from.at(left, y), right - left, &into.at(left, y));
    });
}

void SoftwareDevice::beginTarget(DeviceTexture& target, Size /*part*/) {
    fillQueued();
    target_ = &static_cast<MemoryTexture&>(target).pixels;
}

void SoftwareDevice::clear(const Rect& pixels, Pixel to) {
    fillQueued();
    Image& image = drawnInto(false);
    // The pixels whose centres lie within, as a triangle would fill them.
    const int left = pixelFrom(pixels.origin.x, image.width);
    const int right = pixelFrom(pixels.origin.x + pixels.size.width, image.width);
    const int top = pixelFrom(pixels.origin.y, image.height);
    const int bottom = pixelFrom(pixels.origin.y + pixels.size.height, image.height);
    for (int y = top; y < bottom; ++y)
        std::fill(&image.at(left, y), &image.at(left, y) + (right - left), to);
    drewRows(image, top, bottom, left, right);
}

void SoftwareDevice::beginGroup() {
    fillQueued();
    const int width = layers_.front().width;
    const int height = layers_.front().height;
    layers_.emplace_back(width, height);
}

void SoftwareDevice::endGroup(float opacity) {
    fillQueued();
    const Image group = std::move(layers_.back());
    layers_.pop_back();
    const auto level = static_cast<std::uint8_t>(opacity);
    // Row by row, each pixel from the texel under it whole.
    Image& under = layers_.back();
    if (layers_.size() == 1)
        blacken();
    drewRows(under, 0, under.height, 0, under.width);
    shareRows(group.height, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            fillSpan(reinterpret_cast<std::uint32_t*>(&under.at(0, y)), group.width, rowsOf(group),
                     {0, y * 65536, 65536, 0}, {level, level, level, level}, Laying::Blended);
    });
}

} // namespace engine
