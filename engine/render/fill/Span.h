#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// A texture's pixels as a span reads them: 32-bit words of premultiplied red, green, blue and alpha, in rows.
struct TexelRows {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

inline TexelRows rowsOf(const Image& image) {
    return {reinterpret_cast<const std::uint32_t*>(image.pixels.data()), image.width, image.height};
}

/// How a span's pixels meet what lies beneath them.
enum class Laying {
    Blended, ///< Premultiplied, over what is there.
    Opaque,  ///< In its place: the pixels are known to be opaque.
};

/// Where a row of pixels samples a texture: in 65536ths of a texel, measured from the centre of its first texel, at
/// the row's first pixel, and the step from one pixel to the next.
struct SpanTexels {
    std::int32_t u = 0, v = 0;
    std::int32_t du = 0, dv = 0;
};

/// Fills `count` pixels from `out` with the texture filtered bilinearly, tinted by `tint`, laid as `laying` says.
/// Every machine gives the same pixels: one with wide vector instructions fills eight at a time by the same
/// arithmetic.
void fillSpan(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, Laying laying);

/// The same one pixel at a time, as a machine without them fills.
void fillSpanOneByOne(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint,
                      Laying laying);

/// Row `y` of `frame` stretched over `width` by `height` pixels into `out`, filtered and opaque: spanned from the
/// centres of its outer texels, so that the frame is stretched by a texel and no pixel at its edge takes anything from
/// beyond it.
void stretchRow(std::uint32_t* out, const Image& frame, int width, int height, int y);
/// The runs of a row's pixels from `from` up to `to` that are not wholly transparent, each from its first to past its
/// last. Runs a few pixels apart are taken as one, which costs less to lay than two.
void noteDrawnRuns(const Image& image, int row, int from, int to, std::vector<std::pair<int, int>>& runs);

} // namespace engine
