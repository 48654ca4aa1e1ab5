#include "engine/render/fill/SoftwareDevice.h"

#include "engine/render/fill/Bands.h"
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

/// A point of a texture in `texelParts`: from its top left corner as a share comes back, and from the centre of its
/// first texel where it is sampled, which is a whole number of texels away.
struct Fixed {
    int x = 0, y = 0;
};

/// The renderer rounds texels to `texelParts`, so a share that it gives comes back exactly for any texture that a
/// device can hold.
Fixed fixedTexel(const Image& image, Vec2 share) {
    const auto along = [](float part, int side) {
        return static_cast<int>(std::lround(static_cast<double>(part) * side * texelParts));
    };
    return {along(share.x, image.width), along(share.y, image.height)};
}

// Rounding through a whole number and a comparison gives what std::ceil and std::floor give, in a few instructions
// where the processor's baseline has none for them; each row of a triangle rounds several times.

/// The first pixel whose centre is at or beyond `coordinate`.
int pixelFrom(float coordinate, int limit) {
    const float clamped = std::clamp(coordinate - 0.5f, 0.0f, static_cast<float>(limit));
    const int whole = static_cast<int>(clamped);
    return whole + (static_cast<float>(whole) < clamped ? 1 : 0);
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The three corners of a triangle, or of a quad those that span the most, by which its texels are mapped: where
/// one half of a quad is a sliver, as a piece cut at a clip may be, its own three would map the other half far off.
std::array<std::size_t, 3> spanningMost(std::span<const Vertex> corners) {
    std::array<std::size_t, 3> most{0, 1, 2};
    const auto spans = [&](const std::array<std::size_t, 3>& three) {
        const Vec2 a = corners[three[0]].position;
        return std::abs(cross(corners[three[1]].position - a, corners[three[2]].position - a));
    };
    if (corners.size() == 4)
        for (const std::array<std::size_t, 3> three : {std::array<std::size_t, 3>{0, 2, 3}, {0, 1, 3}, {1, 2, 3}})
            if (spans(three) > spans(most))
                most = three;
    return most;
}

/// Maps (0, 0), (1, 0) and (0, 1) to the three points.
Affine spanning(Vec2 a, Vec2 b, Vec2 c) {
    return {b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y};
}

/// A length in texels as a span steps it, in 65536ths.
std::int32_t inSpanSteps(double texels) {
    const double steps = texels * 65536.0 + 0.5;
    const auto whole = static_cast<std::int64_t>(steps);
    return static_cast<std::int32_t>(whole - (static_cast<double>(whole) > steps ? 1 : 0));
}

} // namespace

/// What filling any row of a triangle, or of a quad made of two, needs, worked out once for all of them.
struct SoftwareDevice::Prepared {
    /// Where an edge of the outline crosses a row, always measured from its upper end, so that two outlines agree
    /// exactly on the edge that they share.
    struct Edge {
        Vec2 upper;
        float lowerY;
        float slope;

        Edge() = default;
        Edge(Vec2 upper, Vec2 lower)
            : upper(upper), lowerY(lower.y), slope((lower.x - upper.x) / (lower.y - upper.y)) {}
        bool crosses(float y) const { return y >= upper.y && y < lowerY; }
        float at(float y) const { return upper.x + slope * (y - upper.y); }
    };

    /// Those that are not level: a row within the outline crosses two of them.
    std::array<Edge, 4> edges;
    int edgeCount;
    Affine pixelToTexel;
    TexelRows texels;
    std::int32_t du, dv;
    std::int32_t wholeU, wholeV; ///< The whole texel that texels are mapped from, in a span's steps.
    Pixel color;
    Laying laying;
    int firstRow, lastRow; ///< Those that it fills: from the first, up to the last.
};

std::optional<SoftwareDevice::Prepared> SoftwareDevice::prepare(const Image& target, const Image& texture,
                                                                std::span<const Vertex> corners, Laying laying) {
    const auto [highest, lowest] =
        std::ranges::minmax(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const int firstRow = pixelFrom(highest.position.y, target.height);
    const int lastRow = pixelFrom(lowest.position.y, target.height);
    if (firstRow >= lastRow)
        return std::nullopt;
    const auto spanned = spanningMost(corners);
    const Vertex &a = corners[spanned[0]], &b = corners[spanned[1]], &c = corners[spanned[2]];
    // Texels are mapped from the whole texel before the first corner's, and the whole texels added after: the
    // arithmetic is then the same wherever in its atlas a picture lies, and so is every pixel that it fills.
    const Fixed first = fixedTexel(texture, corners[0].texel);
    const Fixed whole{first.x / texelParts * texelParts, first.y / texelParts * texelParts};
    const auto near = [&](Fixed texel) {
        return Vec2{static_cast<float>(texel.x - whole.x) / texelParts,
                    static_cast<float>(texel.y - whole.y) / texelParts};
    };
    const Affine pixelToTexel = spanning(near(fixedTexel(texture, a.texel)), near(fixedTexel(texture, b.texel)),
                                         near(fixedTexel(texture, c.texel))) *
                                spanning(a.position, b.position, c.position).inverse();
    // From the whole texel in 256ths to 65536ths, and from its corner to its centre.
    Prepared prepared{{},
                      0,
                      pixelToTexel,
                      rowsOf(texture),
                      inSpanSteps(pixelToTexel.a),
                      inSpanSteps(pixelToTexel.b),
                      whole.x * 256 - 32768,
                      whole.y * 256 - 32768,
                      corners[0].color,
                      laying,
                      firstRow,
                      lastRow};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 upper = corners[i].position, lower = corners[(i + 1) % corners.size()].position;
        if (upper.y > lower.y)
            std::swap(upper, lower);
        if (upper.y < lower.y)
            prepared.edges[static_cast<std::size_t>(prepared.edgeCount++)] = Prepared::Edge(upper, lower);
    }
    return prepared;
}

void SoftwareDevice::fillRows(Image& target, const Prepared& outline, int firstRow, int lastRow) {
    auto* pixels = reinterpret_cast<std::uint32_t*>(target.pixels.data());
    for (int row = std::max(firstRow, outline.firstRow); row < std::min(lastRow, outline.lastRow); ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float low = INFINITY, high = -INFINITY;
        for (int i = 0; i < outline.edgeCount; ++i)
            if (const Prepared::Edge& edge = outline.edges[static_cast<std::size_t>(i)]; edge.crosses(y)) {
                const float x = edge.at(y);
                low = std::min(low, x);
                high = std::max(high, x);
            }
        if (low > high)
            continue;
        const int first = pixelFrom(low, target.width);
        const int last = pixelFrom(high, target.width);
        if (first >= last)
            continue;
        const Vec2 texel = outline.pixelToTexel({static_cast<float>(first) + 0.5f, y});
        const SpanTexels span{outline.wholeU + inSpanSteps(texel.x), outline.wholeV + inSpanSteps(texel.y), outline.du,
                              outline.dv};
        fillSpan(pixels + static_cast<std::ptrdiff_t>(row) * target.width + first, last - first, outline.texels, span,
                 outline.color, outline.laying);
    }
}

namespace {

bool same(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.texel == b.texel;
}

/// The quad that `first` and `second` make where `second` follows `first` as a convex polygon's fan of triangles goes
/// on, as a picture's quad is drawn: from the same corner, along the edge that `first` ended with, the two making a
/// convex quad whose texels one mapping takes, as one picture's are, in a texture of `texels`.
std::optional<std::array<Vertex, 4>> quadOf(std::span<const Vertex> first, std::span<const Vertex> second,
                                            Size texels) {
    if (!same(first[0], second[0]) || !same(first[2], second[1]))
        return std::nullopt;
    const std::array quad{first[0], first[1], first[2], second[2]};
    const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
    // Each diagonal parts the other two corners.
    if (cross(c - a, b - a) * cross(c - a, d - a) >= 0 || cross(d - b, a - b) * cross(d - b, c - b) >= 0)
        return std::nullopt;
    // The fourth corner's texel where the other three map it, within what rounding each to a 256th of a texel leaves.
    const auto [i, j, k] = spanningMost(quad);
    const Vertex &from = quad[i], &along = quad[j], &across = quad[k], &other = quad[6 - i - j - k];
    const Vec2 toAlong = along.position - from.position, toAcross = across.position - from.position;
    const Vec2 toOther = other.position - from.position;
    const float area = cross(toAlong, toAcross);
    const float s = cross(toOther, toAcross) / area, t = cross(toAlong, toOther) / area;
    const Vec2 mapped = from.texel + (along.texel - from.texel) * s + (across.texel - from.texel) * t;
    constexpr float nearEnough = 1.0f / 64;
    if (std::abs(mapped.x - other.texel.x) * texels.width > nearEnough ||
        std::abs(mapped.y - other.texel.y) * texels.height > nearEnough)
        return std::nullopt;
    return quad;
}

/// Calls `each` with the outline of each triangle in turn, or of two that make a quad at once: filled as one, each row
/// of the quad is one span, not two, which costs a row's setting up and the ends of a span less.
template <class Each>
void forEachOutline(std::span<const Vertex> triangles, const Image& texture, Each each) {
    const Size texels{static_cast<float>(texture.width), static_cast<float>(texture.height)};
    for (std::size_t i = 0; i + 2 < triangles.size();) {
        const auto first = triangles.subspan(i, 3);
        if (const auto quad =
                i + 5 < triangles.size() ? quadOf(first, triangles.subspan(i + 3, 3), texels) : std::nullopt) {
            each(std::span<const Vertex>(*quad));
            i += 6;
        } else {
            each(first);
            i += 3;
        }
    }
}

/// Below this many pixels, a draw is filled on one thread: waking the others would cost more.
constexpr float pixelsWorthSharing = 8192;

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

float pixelsCovered(std::span<const Vertex> triangles) {
    float twice = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        twice += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return twice / 2;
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

void SoftwareDevice::drewOutline(const Image& into, const Prepared& outline, std::span<const Vertex> corners) {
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

Image& SoftwareDevice::drawnInto(bool coveredWhole) {
    if (target_ || layers_.size() > 1)
        return target_ ? *target_ : layers_.back();
    if (coveredWhole)
        blackPending_ = false;
    else
        blacken();
    return layers_.front();
}

void SoftwareDevice::shareRows(int rows, const std::function<void(int first, int last)>& fill) {
    const Timed timed([&](auto took) { tookFilling(took); });
    if (bands_)
        bands_->split(rows, fill);
    else
        fill(0, rows);
}

void SoftwareDevice::draw(const DeviceTexture& texture, std::span<const Vertex> triangles) {
    fill(static_cast<const MemoryTexture&>(texture).pixels, triangles, Laying::Blended);
}

void SoftwareDevice::layOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) {
    fill(static_cast<const MemoryTexture&>(texture).pixels, triangles, Laying::Opaque);
}

void SoftwareDevice::fill(const Image& texture, std::span<const Vertex> triangles, Laying laying) {
    Image& into = drawnInto(blackPending_ && laying == Laying::Opaque && coversWhole(triangles, outputSize()));
    if (!bands_) {
        forEachOutline(triangles, texture, [&](std::span<const Vertex> corners) {
            if (const auto outline = prepare(into, texture, corners, laying)) {
                fillRows(into, *outline, 0, into.height);
                drewOutline(into, *outline, corners);
            }
        });
        return;
    }
    // Queued, so that the threads are woken once for all that is drawn into one picture in a row, not for each draw.
    queued_.push_back({&texture, queuedVertices_.size(), triangles.size(), laying});
    queuedVertices_.insert(queuedVertices_.end(), triangles.begin(), triangles.end());
    queuedPixels_ += pixelsCovered(triangles);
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
                           if (const auto outline = prepare(target, *draw.texture, corners, draw.laying)) {
                               prepared_.push_back(*outline);
                               drewOutline(target, *outline, corners);
                           }
                       });
    }
    const auto fillAll = [&](int first, int last) {
        for (const Prepared& outline : prepared_)
            if (outline.firstRow < last && outline.lastRow > first)
                fillRows(target, outline, first, last);
    };
    if (queuedPixels_ >= pixelsWorthSharing) {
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
