#include "engine/render/Image.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string_view>

namespace engine {
namespace {

/// Anything larger is taken for a damaged header.
constexpr std::uint32_t largestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

void premultiply(Pixel& pixel) {
    if (pixel.a == 255)
        return;
    if (pixel.a == 0) { // most of a star field
        pixel = {};
        return;
    }
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
}

/// Reads the header. False if the file is broken, or its size is taken for a damaged header.
bool beginReading(png_image& header, const std::filesystem::path& file) {
    header = {};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&header, file.c_str()))
        return false;
    if (std::max(header.width, header.height) <= largestSide)
        return true;
    png_image_free(&header);
    return false;
}

/// A file stored with a palette, at a byte a pixel. Spelt out, every pixel of a palette that has alpha would take four
/// bytes. Empty if the file has no palette or is broken.
Image readPalettedPng(const std::filesystem::path& file) {
    png_image header;
    if (!beginReading(header, file))
        return {};
    if (!(header.format & PNG_FORMAT_FLAG_COLORMAP)) {
        png_image_free(&header);
        return {};
    }
    header.format = PNG_FORMAT_RGBA_COLORMAP;
    Image image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.indices.resize(PNG_IMAGE_SIZE(header));
    image.palette.assign(256, Pixel{});
    if (!png_image_finish_read(&header, nullptr, image.indices.data(), 0, image.palette.data()))
        return {};
    std::ranges::for_each(image.palette, premultiply);
    return image;
}

/// Any file, a palette spelt out, with its colours as stored. Empty if it is broken.
Image readStraightPng(const std::filesystem::path& file) {
    png_image header;
    if (!beginReading(header, file))
        return {};
    header.format = PNG_FORMAT_RGBA;
    // Without a word on its gamma, a file of 16 bits a channel would be taken for linear light, and brightened.
    header.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr))
        return {};
    return image;
}

} // namespace

Image::Image(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

Image Image::rows(int top, int count) const {
    if (!isPaletted()) {
        Image result(width, count);
        std::copy_n(&at(0, top), result.pixels.size(), result.pixels.data());
        return result;
    }
    Image result(width, count);
    const auto first = indices.begin() + static_cast<std::ptrdiff_t>(top) * width;
    std::transform(first, first + static_cast<std::ptrdiff_t>(result.pixels.size()), result.pixels.begin(),
                   [&](std::uint8_t index) { return palette[index]; });
    return result;
}

Image Image::expanded() && {
    if (!isPaletted())
        return std::move(*this);
    return rows(0, height);
}

Image Image::region(int left, int top, int columns, int rows) const {
    Image result(columns, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            result.at(x, y) = at(std::clamp(left + x, 0, width - 1), std::clamp(top + y, 0, height - 1));
    return result;
}

Image Image::halved() const {
    Image result((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const int below = std::min(2 * y + 1, height - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>((at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel +
                                                  at(2 * x, below).*channel + at(right, below).*channel + 2) /
                                                 4);
            };
            result.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return result;
}

namespace {

/// Calls `visit(type, length, stream)` for each chunk after the signature, with `stream` at the chunk's data, and
/// goes on past the data and its checksum while `visit` returns true and a chunk's head can be read. Returns whether
/// `visit` stopped it.
template <class Visit>
bool walkPngChunks(const std::filesystem::path& file, Visit visit) {
    constexpr int signatureSize = 8;
    constexpr int checksumSize = 4;
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(signatureSize);
    for (std::array<char, 8> bytes; stream.read(bytes.data(), bytes.size());) {
        const std::string_view head(bytes.data(), bytes.size());
        const std::uint32_t length = bigEndian(head.substr(0, 4));
        const std::streampos data = stream.tellg();
        if (!visit(head.substr(4, 4), length, stream))
            return true;
        stream.seekg(data + (std::streamoff{length} + checksumSize));
    }
    return false;
}

} // namespace

bool isWholePng(const std::filesystem::path& file) {
    return walkPngChunks(file, [](std::string_view type, std::uint32_t, std::ifstream&) { return type != "IEND"; });
}

std::optional<std::string> pngText(const std::filesystem::path& file, std::string_view keyword) {
    constexpr std::uint32_t longestChunk = 1024 * 1024;
    std::optional<std::string> text;
    walkPngChunks(file, [&](std::string_view type, std::uint32_t length, std::ifstream& stream) {
        if (type == "IDAT" || type == "IEND" || length > longestChunk)
            return false;
        if (type != "tEXt")
            return true;
        std::string data(length, '\0');
        if (!stream.read(data.data(), length))
            return false;
        // The keyword, a zero byte, then the text.
        if (data.size() <= keyword.size() || !data.starts_with(keyword) || data[keyword.size()] != '\0')
            return true;
        text = data.substr(keyword.size() + 1);
        return false;
    });
    return text;
}

std::optional<Size> pngSize(const std::filesystem::path& file) {
    std::array<char, 24> bytes{};
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size()))
        return std::nullopt;
    const std::string_view header(bytes.data(), bytes.size());
    if (!header.starts_with("\x89PNG\r\n\x1a\n") || header.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = bigEndian(header.substr(16, 4));
    const std::uint32_t height = bigEndian(header.substr(20, 4));
    if (std::min(width, height) == 0 || std::max(width, height) > largestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

Image loadPng(const std::filesystem::path& file, Palette palette) {
    if (!isWholePng(file))
        return {};
    if (palette == Palette::Keep)
        if (Image paletted = readPalettedPng(file); !paletted.empty())
            return paletted;
    Image image = readStraightPng(file);
    std::ranges::for_each(image.pixels, premultiply);
    return image;
}

Image loadStraightPng(const std::filesystem::path& file) {
    return isWholePng(file) ? readStraightPng(file) : Image{};
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(image.width);
    header.height = static_cast<png_uint_32>(image.height);
    header.format = PNG_FORMAT_RGBA;
    return !image.pixels.empty() &&
           png_image_write_to_file(&header, file.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

Image adoptSurface(SDL_Surface* surface) {
    Surface owned(surface, SDL_FreeSurface);
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned)
        return {};

    Image image(owned->w, owned->h);
    const std::ptrdiff_t stride = owned->pitch / 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(static_cast<const Pixel*>(owned->pixels) + y * stride, image.width, &image.at(0, y));
    std::ranges::for_each(image.pixels, premultiply);
    return image;
}

} // namespace engine
