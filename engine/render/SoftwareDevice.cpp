#include "engine/render/SoftwareDevice.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

constexpr Pixel black{0, 0, 0, 255};

struct MemoryTexture : DeviceTexture {
    MemoryTexture(int width, int height) : pixels(width, height) {}

    void write(const Image& image, int left, int top) override {
        for (int y = 0; y < image.height; ++y)
            std::copy_n(&image.at(0, y), image.width, &pixels.at(left, top + y));
    }

    Image pixels;
};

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

/// `at` is measured from the centre of the first texel.
Pixel sample(const Image& image, Fixed at) {
    constexpr int part = texelParts;
    const int u = std::clamp(at.x, 0, (image.width - 1) * part);
    const int v = std::clamp(at.y, 0, (image.height - 1) * part);
    const int x = u / part, right = u % part;
    const int y = v / part, down = v % part;
    const Pixel* upper = &image.at(x, y);
    const Pixel* lower = down ? upper + image.width : upper;
    const int next = right ? 1 : 0;
    const auto mixed = [&](std::uint8_t Pixel::*channel) {
        const int above = upper[0].*channel * (part - right) + upper[next].*channel * right;
        const int below = lower[0].*channel * (part - right) + lower[next].*channel * right;
        return static_cast<std::uint8_t>((above * (part - down) + below * down + part * part / 2) / (part * part));
    };
    return {mixed(&Pixel::r), mixed(&Pixel::g), mixed(&Pixel::b), mixed(&Pixel::a)};
}

void blend(Pixel& target, Pixel source, Pixel tint) {
    if (source == Pixel{})
        return;
    const int kept = 255 - (source.a * tint.a + 127) / 255;
    const auto over = [&](std::uint8_t Pixel::*channel) {
        const int sum = source.*channel * tint.*channel + target.*channel * kept;
        return static_cast<std::uint8_t>(std::min(255, (sum + 127) / 255));
    };
    target = {over(&Pixel::r), over(&Pixel::g), over(&Pixel::b), over(&Pixel::a)};
}

/// The first pixel whose centre is at or beyond `coordinate`.
int pixelFrom(float coordinate, int limit) {
    return static_cast<int>(std::clamp(std::ceil(coordinate - 0.5f), 0.0f, static_cast<float>(limit)));
}

/// Always measured from the upper end, so that two triangles agree exactly on the edge that they share.
float edgeAt(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

/// Maps (0, 0), (1, 0) and (0, 1) to the three points.
Affine spanning(Vec2 a, Vec2 b, Vec2 c) {
    return {b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y};
}

void fillTriangle(Image& target, const Image& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Texels are mapped from the whole texel before the first corner's, and the whole texels added after: the
    // arithmetic is then the same wherever in its atlas a picture lies, and so is every pixel that it fills.
    const Fixed fixedA = fixedTexel(texture, a.texel), fixedB = fixedTexel(texture, b.texel),
                fixedC = fixedTexel(texture, c.texel);
    const Fixed whole{fixedA.x / texelParts * texelParts, fixedA.y / texelParts * texelParts};
    const auto near = [&](Fixed texel) {
        return Vec2{static_cast<float>(texel.x - whole.x) / texelParts,
                    static_cast<float>(texel.y - whole.y) / texelParts};
    };
    const Affine pixelToTexel =
        spanning(near(fixedA), near(fixedB), near(fixedC)) * spanning(a.position, b.position, c.position).inverse();
    std::array corners{a.position, b.position, c.position};
    std::ranges::sort(corners, {}, &Vec2::y);
    const auto [top, middle, bottom] = corners;

    for (int row = pixelFrom(top.y, target.height), end = pixelFrom(bottom.y, target.height); row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longSide = edgeAt(top, bottom, y);
        const float shortSide = y < middle.y ? edgeAt(top, middle, y) : edgeAt(middle, bottom, y);
        const int last = pixelFrom(std::max(longSide, shortSide), target.width);
        for (int column = pixelFrom(std::min(longSide, shortSide), target.width); column < last; ++column) {
            const Vec2 texel = pixelToTexel({static_cast<float>(column) + 0.5f, y});
            // From the first texel's centre, half a texel in, to the nearer part.
            constexpr float toCentre = texelParts / 2.0f - 0.5f;
            const Fixed at{whole.x + static_cast<int>(std::floor(texel.x * texelParts - toCentre)),
                           whole.y + static_cast<int>(std::floor(texel.y * texelParts - toCentre))};
            blend(target.at(column, row), sample(texture, at), a.color);
        }
    }
}

} // namespace

SoftwareDevice::SoftwareDevice(int width, int height) : layers_{Image(width, height, black)} {}

std::unique_ptr<DeviceTexture> SoftwareDevice::createTexture(int width, int height) {
    return std::make_unique<MemoryTexture>(width, height);
}

RenderTarget SoftwareDevice::createTarget(Size atLeast) {
    const auto width = static_cast<int>(std::ceil(atLeast.width));
    const auto height = static_cast<int>(std::ceil(atLeast.height));
    return {createTexture(width, height), {static_cast<float>(width), static_cast<float>(height)}};
}

Size SoftwareDevice::outputSize() const {
    return {static_cast<float>(image().width), static_cast<float>(image().height)};
}

void SoftwareDevice::resize(int width, int height) {
    assert(layers_.size() == 1 && !target_ && "the output is resized between frames");
    layers_.front() = Image(width, height, black);
}

void SoftwareDevice::beginFrame() {
    std::ranges::fill(layers_.front().pixels, black);
}

void SoftwareDevice::draw(const DeviceTexture& texture, std::span<const Vertex> triangles) {
    const Image& pixels = static_cast<const MemoryTexture&>(texture).pixels;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        fillTriangle(drawnInto(), pixels, triangles[i], triangles[i + 1], triangles[i + 2]);
}

void SoftwareDevice::beginTarget(DeviceTexture& target, Size /*part*/) {
    target_ = &static_cast<MemoryTexture&>(target).pixels;
}

void SoftwareDevice::clear(const Rect& pixels) {
    Image& image = drawnInto();
    // The pixels whose centres lie within, as a triangle would fill them.
    const int left = pixelFrom(pixels.origin.x, image.width);
    const int right = pixelFrom(pixels.origin.x + pixels.size.width, image.width);
    const int top = pixelFrom(pixels.origin.y, image.height);
    const int bottom = pixelFrom(pixels.origin.y + pixels.size.height, image.height);
    for (int y = top; y < bottom; ++y)
        std::fill(&image.at(left, y), &image.at(left, y) + (right - left), black);
}

void SoftwareDevice::beginGroup() {
    const int width = image().width;
    const int height = image().height;
    layers_.emplace_back(width, height);
}

void SoftwareDevice::endGroup(float opacity) {
    const Image group = std::move(layers_.back());
    layers_.pop_back();
    const auto level = static_cast<std::uint8_t>(opacity);
    for (std::size_t i = 0; i < group.pixels.size(); ++i)
        blend(layers_.back().pixels[i], group.pixels[i], {level, level, level, level});
}

} // namespace engine
