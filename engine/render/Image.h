#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A colour premultiplied by its alpha. With more colour than alpha it adds light, which is how glows are drawn.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top. A decoded file may keep its palette instead, a quarter of the size
/// until it is drawn: then `pixels` is empty, and `rows` or `expanded` give the colours.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    std::vector<std::uint8_t> indices; ///< Into `palette`, row by row, if the image keeps its palette.
    std::vector<Pixel> palette;

    Image() = default;
    Image(int columns, int rows, Pixel fill = {});

    bool empty() const { return pixels.empty() && indices.empty(); }
    bool isPaletted() const { return !indices.empty(); }
    /// These rows in pixels, whether the image keeps its palette or not.
    Image rows(int top, int count) const;
    /// The same into `into`, whose memory is kept from call to call: a fresh block for each would cost more than
    /// filling it.
    void copyRows(int top, int count, Image& into) const;
    /// The same picture in pixels.
    Image expanded() &&;
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Any rectangle, in pixels whether the image keeps its palette or not, into `into`, whose memory is kept; what
    /// lies outside the image repeats its nearest edge.
    void copyRegion(int left, int top, int columns, int rows, Image& into) const;
    /// Half as wide and high, rounded up.
    Image halved() const;
};

/// From colours as stored, straight, to colours premultiplied by their alpha.
void premultiply(std::span<Pixel> pixels);

} // namespace engine
