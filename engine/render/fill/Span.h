#pragma once

// Where the processor fills pixels: a span of a picture filtered, tinted and laid over a row, a frame stretched over
// the window's rows, and a row swapped into the window's order. Each is written once, over the lanes of whichever
// instruction set this processor runs best (InstructionSet.h), and every set fills the same pixels.

#include "engine/render/Image.h"

#include <cstdint>
#include <string_view>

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

/// Fills `count` pixels from `out` with the texture filtered bilinearly, tinted by `tint`, laid as `laying` says. It
/// reads no pixel of `out` past `count`, and no texel outside the texture.
void fillSpan(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, Laying laying);

/// Row `y` of `frame` stretched over `width` by `height` pixels into `out`, filtered and opaque: spanned from the
/// centres of its outer texels, so that the frame is stretched by a texel and no pixel at its edge takes anything from
/// beyond it.
void stretchRow(std::uint32_t* out, const Image& frame, int width, int height, int y);

/// A row of words whose bytes are red, green, blue and alpha into words 0xAARRGGBB, as a window takes them.
void swapRow(const std::uint32_t* from, std::uint32_t* into, int count);

/// The same row into opaque words of 10 bits a channel, 2:10:10:10 from the top, as some wide-gamut displays take
/// them: each channel's 8 bits and again its top 2 below them, so that white stays white and black black.
void widenRow(const std::uint32_t* from, std::uint32_t* into, int count);

/// The form of the portable-vector library that spans are filled with now, as it names its targets: "EMU128" (its
/// plain form, x86-64's own on x86-64), "SSSE3", "SSE4", "AVX2", "AVX3" or "NEON"; each set fills with one
/// (`fillingNow()`).
std::string_view fillingForm();

} // namespace engine
