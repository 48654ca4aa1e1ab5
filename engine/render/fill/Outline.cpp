// Sets up each triangle or quad once for filling row by row as a graphics card would, so that the threads filling
// blocks of rows share the setting up and a picture filters the same wherever the atlas put it.

#include "engine/render/fill/Outline.h"

#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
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

bool same(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.texel == b.texel;
}

} // namespace

// Rounding through a whole number and a comparison gives what std::ceil and std::floor give, in a few instructions
// where the processor's baseline has none for them; each row of a triangle rounds several times.
int pixelFrom(float coordinate, int limit) {
    const float clamped = std::clamp(coordinate - 0.5f, 0.0f, static_cast<float>(limit));
    const int whole = static_cast<int>(clamped);
    return whole + (static_cast<float>(whole) < clamped ? 1 : 0);
}

std::optional<Outline> Outline::of(const Image& target, const Image& texture, std::span<const Vertex> corners,
                                   Laying laying) {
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
    Outline outline{{},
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
            outline.edges[static_cast<std::size_t>(outline.edgeCount++)] = Edge(upper, lower);
    }
    return outline;
}

void Outline::fillRows(Image& target, int first, int last) const {
    auto* pixels = reinterpret_cast<std::uint32_t*>(target.pixels.data());
    const int end = std::min(last, lastRow);
    for (int row = std::max(first, firstRow); row < end;) {
        // The edges that cross a row cross every row after it up to where one of them ends or another begins: they
        // are sought once for all those rows, and each row then only finds where they cross it.
        const float y = static_cast<float>(row) + 0.5f;
        std::array<const Edge*, 4> crossing{};
        int crossed = 0;
        float until = INFINITY;
        for (int i = 0; i < edgeCount; ++i) {
            const Edge& edge = edges[static_cast<std::size_t>(i)];
            if (edge.crosses(y)) {
                crossing[static_cast<std::size_t>(crossed++)] = &edge;
                until = std::min(until, edge.lowerY);
            } else if (edge.upper.y > y) {
                until = std::min(until, edge.upper.y);
            }
        }
        for (; row < end; ++row) {
            const float rowY = static_cast<float>(row) + 0.5f;
            if (!(rowY < until))
                break;
            float low = INFINITY, high = -INFINITY;
            for (int i = 0; i < crossed; ++i) {
                const float x = crossing[static_cast<std::size_t>(i)]->at(rowY);
                low = std::min(low, x);
                high = std::max(high, x);
            }
            if (low > high)
                continue;
            const int from = pixelFrom(low, target.width);
            const int to = pixelFrom(high, target.width);
            if (from >= to)
                continue;
            const Vec2 texel = pixelToTexel({static_cast<float>(from) + 0.5f, rowY});
            const SpanTexels span{wholeU + inSpanSteps(texel.x), wholeV + inSpanSteps(texel.y), du, dv};
            fillSpan(pixels + static_cast<std::ptrdiff_t>(row) * target.width + from, to - from, texels, span, color,
                     laying);
        }
    }
}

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

} // namespace engine
