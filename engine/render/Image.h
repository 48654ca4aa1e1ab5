#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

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
    /// The same picture in pixels.
    Image expanded() &&;
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Any rectangle; what lies outside the image repeats its nearest edge.
    Image region(int left, int top, int columns, int rows) const;
    /// Half as wide and high, rounded up.
    Image halved() const;
};

/// Whether the chunks of a PNG file lead to the closing one. The decoder does not notice the end of a file, and may
/// read on for ever.
bool isWholePng(const std::filesystem::path& file);
/// Reads only the file's header.
std::optional<Size> pngSize(const std::filesystem::path& file);
/// The text of the first text chunk with this keyword that comes before the pixels, if any.
std::optional<std::string> pngText(const std::filesystem::path& file, std::string_view keyword);
enum class Palette { Expand, Keep };

/// Empty if the file is broken. A picture stored with a palette may keep it.
Image loadPng(const std::filesystem::path& file, Palette palette = Palette::Expand);
/// The colours as stored, not premultiplied, for those outside the game that want them so, such as a window's icon.
Image loadStraightPng(const std::filesystem::path& file);
/// For opaque images, such as a rendered frame.
[[nodiscard]] bool savePng(const Image& image, const std::filesystem::path& file);
/// Takes over a surface that a renderer of text returned, and frees it. Null gives an empty image.
Image adoptSurface(SDL_Surface* surface);

} // namespace engine
