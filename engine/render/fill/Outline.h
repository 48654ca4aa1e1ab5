#pragma once

#include "engine/Geometry.h"
#include "engine/render/Canvas.h"
#include "engine/render/fill/Span.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// A triangle, or a quad of two, set up to be filled row by row by the rules of a graphics card: a pixel is filled
/// where its centre lies within, and of two outlines that share an edge exactly one fills a pixel on it; its texels are
/// mapped from its corners so that a picture filters the same wherever its atlas lays it. What every row needs is
/// worked out once, so that threads filling blocks of rows share it.
struct Outline {
    /// Where an edge crosses a row, always measured from its upper end, so that two outlines agree exactly on the
    /// edge that they share.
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

    /// Of `corners` (three, or four in order round a convex quad) drawn from `texture` into `target`; none where it
    /// fills no pixel's centre.
    static std::optional<Outline> of(const Image& target, const Image& texture, std::span<const Vertex> corners,
                                     Laying laying);
    /// Fills those of its rows that lie from `first` up to `last`.
    void fillRows(Image& target, int first, int last) const;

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

/// The first pixel, up to `limit`, whose centre is at or beyond `coordinate`: where an outline's row, or its rows,
/// begin and end.
int pixelFrom(float coordinate, int limit);

/// The quad that `first` and `second` make where `second` follows `first` as a convex polygon's fan of triangles goes
/// on, as a picture's quad is drawn: from the same corner, along the edge that `first` ended with, the two making a
/// convex quad whose texels one mapping takes, as one picture's are, in a texture of `texels`.
std::optional<std::array<Vertex, 4>> quadOf(std::span<const Vertex> first, std::span<const Vertex> second, Size texels);

/// Calls `each` with the corners of each triangle in turn, or of two that make a quad at once: filled as one, each row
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

} // namespace engine
