// Reads and writes the game's pictures: a file's size and its shape from its first bytes, and its pixels only when
// drawn, refusing damaged or oversized files before they can claim memory.

#include "engine/render/Png.h"

#include "engine/storage/File.h"

#include <png.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

/// Anything larger is taken for a damaged header.
constexpr std::uint32_t largestSide = 8192;
/// Our largest picture file is under a megabyte; a file far beyond that is no picture of ours.
constexpr std::size_t largestPngFile = 32 * 1024 * 1024;
/// What comes before the pixels: the header, a palette, and text chunks such as a picture's shape, which takes some
/// tens of kilobytes in our largest pictures.
constexpr std::size_t longestPngStart = 4 * 1024 * 1024;

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t headSize = 8; ///< A chunk's length and type.
constexpr std::size_t checksumSize = 4;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Whether so many pixels fit in so many bytes. Deflate packs at most 1032 bytes into one, and a row holds at least a
/// bit a pixel and a byte that says how it is filtered; a damaged header would otherwise have memory set aside for a
/// picture far larger than its file.
bool canHold(std::size_t bytes, std::uint64_t width, std::uint64_t height) {
    constexpr std::uint64_t deflateRatio = 1032;
    return (1 + (width + 7) / 8) * height <= bytes * deflateRatio;
}

/// Calls `visit(type, data)` for each chunk after the signature while it returns true. False if a chunk that it
/// came to reaches past the bytes.
template <class Visit>
bool walkChunks(std::string_view bytes, Visit visit) {
    for (std::size_t at = pngSignature.size(); bytes.size() - at >= headSize;) {
        const std::size_t length = bigEndian(bytes.substr(at, 4));
        if (length + checksumSize > bytes.size() - at - headSize)
            return false;
        if (!visit(bytes.substr(at + 4, 4), bytes.substr(at + headSize, length)))
            return true;
        at += headSize + length + checksumSize;
    }
    return true;
}

/// Whether every chunk up to the closing one lies within the bytes. libpng sets aside as much memory as a chunk's
/// length says before it reads the chunk, so a damaged length would have it fill gigabytes. A file that ends before
/// its closing chunk libpng refuses itself.
bool chunksFit(std::string_view bytes) {
    return walkChunks(bytes, [](std::string_view type, std::string_view) { return type != "IEND"; });
}

/// Reads the header. False if the bytes are broken, or the size is taken for a damaged header.
bool beginReading(png_image& header, std::string_view bytes) {
    if (!bytes.starts_with(pngSignature) || !chunksFit(bytes))
        return false;
    header = {};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, bytes.data(), bytes.size()))
        return false;
    if (std::max(header.width, header.height) <= largestSide && canHold(bytes.size(), header.width, header.height))
        return true;
    png_image_free(&header);
    return false;
}

/// A picture stored with a palette, at a byte a pixel. Spelt out, every pixel of a palette that has alpha would take
/// four bytes. Empty if it has no palette or is broken.
Image readPaletted(std::string_view bytes) {
    png_image header;
    if (!beginReading(header, bytes))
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
    // libpng ends a cut or garbled file with an error, so a picture read whole is a whole picture.
    if (!png_image_finish_read(&header, nullptr, image.indices.data(), 0, image.palette.data()))
        return {};
    premultiply(image.palette);
    return image;
}

/// Any picture, a palette spelt out, with its colours as stored. Empty if it is broken.
Image readStraight(std::string_view bytes) {
    png_image header;
    if (!beginReading(header, bytes))
        return {};
    header.format = PNG_FORMAT_RGBA;
    // Without a word on its gamma, a file of 16 bits a channel would be taken for linear light, and brightened.
    header.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr))
        return {};
    return image;
}

/// The whole file, or nothing if it cannot be read, is no regular file or is too large to be a picture.
std::string readPngFile(const std::filesystem::path& file) {
    try {
        return File(file, File::Mode::Read).readAll(largestPngFile);
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

std::string pngStart(const std::filesystem::path& file) {
    try {
        File reader(file, File::Mode::Read);
        std::string start = reader.read(pngSignature.size());
        if (start != pngSignature)
            return {};
        // Chunk by chunk up to the pixels, so that the pixels themselves are not read.
        while (start.size() < longestPngStart) {
            const std::string head = reader.read(headSize);
            start += head;
            if (head.size() < headSize || head.substr(4, 4) == "IDAT" || head.substr(4, 4) == "IEND")
                break;
            const std::size_t rest = std::size_t{bigEndian(head.substr(0, 4))} + checksumSize;
            if (rest > longestPngStart - start.size())
                break;
            const std::string chunk = reader.read(rest);
            start += chunk;
            if (chunk.size() < rest)
                break;
        }
        return start;
    } catch (const std::system_error&) {
        return {};
    }
}

std::optional<Size> pngSize(std::string_view start) {
    constexpr std::size_t headerEnd = 24;
    if (start.size() < headerEnd || !start.starts_with(pngSignature) || start.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = bigEndian(start.substr(16, 4));
    const std::uint32_t height = bigEndian(start.substr(20, 4));
    if (std::min(width, height) == 0 || std::max(width, height) > largestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<std::string> pngText(std::string_view start, std::string_view keyword) {
    if (!start.starts_with(pngSignature))
        return std::nullopt;
    std::optional<std::string> text;
    walkChunks(start, [&](std::string_view type, std::string_view data) {
        if (type == "IDAT" || type == "IEND")
            return false;
        // The keyword, a zero byte, then the text.
        if (type == "tEXt" && data.size() > keyword.size() && data.starts_with(keyword) &&
            data[keyword.size()] == '\0') {
            text = data.substr(keyword.size() + 1);
            return false;
        }
        return true;
    });
    return text;
}

Image decodePng(std::string_view bytes, Palette palette) {
    if (palette == Palette::Keep)
        if (Image paletted = readPaletted(bytes); !paletted.empty())
            return paletted;
    Image image = readStraight(bytes);
    premultiply(image.pixels);
    return image;
}

Image loadPng(const std::filesystem::path& file, Palette palette) {
    return decodePng(readPngFile(file), palette);
}

Image loadStraightPng(const std::filesystem::path& file) {
    return readStraight(readPngFile(file));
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

} // namespace engine
