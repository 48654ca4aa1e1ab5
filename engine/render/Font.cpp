// Opens the game's typefaces, refusing a cut or damaged file, and renders glyphs only as text is drawn, at a size that
// keeps small and pulsing text sharp.

#include "engine/render/Font.h"

#include "engine/storage/File.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

namespace engine {
namespace {

/// The library measures in whole pixels; at this size their rounding does not matter.
constexpr int measuringSize = 1024;
/// Our typefaces take under 200 kilobytes; one with every script in it takes some megabytes.
constexpr std::size_t largestFontFile = 16 * 1024 * 1024;
/// No line or glyph of a sound font reaches this many font sizes. A damaged file that says otherwise would have the
/// renderer fill gigabytes for one letter.
constexpr int largestShareOfSize = 4;

/// Small text is rendered up to twice as fine as it shows. It then stays sharp between pixels, and text that moves
/// or pulses needs neither snapping nor a set of glyphs for every size.
int renderingSize(float pixels) {
    constexpr std::array sizes{12, 16, 22, 30, 42, 58, 80, 112, 156, 218};
    constexpr float largeText = 56;
    const float wanted = pixels < largeText ? pixels * 1.42f : pixels;
    return *std::lower_bound(sizes.begin(), sizes.end() - 1, wanted);
}

/// Whether every table that a font file lists lies within the file. The library opens a cut font, and then draws some
/// letters wrong, or none.
bool hasWholeTables(std::string_view bytes) {
    const auto number = [&](std::size_t at, int size) {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    constexpr std::size_t directorySize = 12;
    constexpr std::size_t recordSize = 16;
    if (bytes.size() < directorySize)
        return false;
    const std::size_t tables = number(4, 2);
    if (tables == 0 || directorySize + tables * recordSize > bytes.size())
        return false;
    for (std::size_t record = directorySize; record < directorySize + tables * recordSize; record += recordSize)
        if (number(record + 8, 4) + number(record + 12, 4) > bytes.size())
            return false;
    return true;
}

/// Takes over a surface that the library rendered, and frees it. Null gives an empty image.
Image adoptSurface(SDL_Surface* surface) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(surface, SDL_FreeSurface);
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned)
        return {};

    Image image(owned->w, owned->h);
    const std::ptrdiff_t stride = owned->pitch / 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(static_cast<const Pixel*>(owned->pixels) + y * stride, image.width, &image.at(0, y));
    premultiply(image.pixels);
    return image;
}

struct Box {
    int left, top, right, bottom; ///< Right and bottom lie just outside.
};

Box inkOf(const Image& image) {
    Box ink{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a != 0)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    return ink;
}

/// The ink, with a clear pixel all round for filtering to fade into.
Image framed(const Image& image, const Box& ink) {
    Image result(ink.right - ink.left + 2, ink.bottom - ink.top + 2);
    for (int y = ink.top; y < ink.bottom; ++y)
        std::copy_n(&image.at(ink.left, y), ink.right - ink.left, &result.at(1, y - ink.top + 1));
    return result;
}

} // namespace

struct Font::Face {
    /// The library reads the font from `bytes` for as long as it is open.
    explicit Face(std::string fontBytes) : bytes(std::move(fontBytes)) {
        TTF_Init(); // counted, like TTF_Quit
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* at(int pixels) {
        if (std::exchange(size, pixels) != pixels)
            TTF_SetFontSize(font, pixels);
        return font;
    }

    std::string bytes;
    TTF_Font* font = nullptr;
    int size = measuringSize;
};

std::unique_ptr<Font> Font::open(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = File(file, File::Mode::Read).readAll(largestFontFile);
    } catch (const std::system_error&) {
        return nullptr;
    }
    if (!hasWholeTables(bytes))
        return nullptr;
    auto face = std::make_unique<Face>(std::move(bytes));
    if (!face->font)
        return nullptr;
    auto font = std::make_unique<Font>(std::move(face));
    const auto isSound = [](float share) { return std::abs(share) <= largestShareOfSize; };
    if (font->lineHeight() <= 0 || !isSound(font->lineHeight()) || !isSound(font->ascent()))
        return nullptr;
    return font;
}

Font::Font(std::unique_ptr<Face> face)
    : face_(std::move(face)), ascent_(static_cast<float>(TTF_FontAscent(face_->at(measuringSize))) / measuringSize),
      lineHeight_(static_cast<float>(TTF_FontHeight(face_->at(measuringSize))) / measuringSize) {}

Font::~Font() = default;

float Font::advance(char32_t code, char32_t next) {
    const auto [entry, isNew] = advances_.try_emplace({code, next});
    if (isNew) {
        TTF_Font* font = face_->at(measuringSize);
        int pixels = 0;
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &pixels);
        if (next != 0)
            pixels += TTF_GetFontKerningSizeGlyphs32(font, code, next);
        entry->second = static_cast<float>(pixels) / measuringSize;
    }
    return entry->second;
}

const Font::Glyph& Font::glyph(char32_t code, float pixels) {
    const int size = renderingSize(pixels);
    const auto [entry, isNew] = glyphs_.try_emplace({code, size});
    if (isNew)
        render(code, size, entry->second);
    return entry->second.glyph;
}

void Font::render(char32_t code, int size, RenderedGlyph& result) {
    int leftmost = 0;
    int rightmost = 0;
    int lowest = 0;
    int highest = 0;
    int advance = 0;
    TTF_GlyphMetrics32(face_->at(size), code, &leftmost, &rightmost, &lowest, &highest, &advance);
    const auto isWithin = [farthest = std::int64_t{largestShareOfSize} * size](std::int64_t reach) {
        return std::abs(reach) <= farthest;
    };
    // The library renders a glyph as wide as its advance too.
    if (!isWithin(leftmost) || !isWithin(rightmost) || !isWithin(lowest) || !isWithin(highest) || !isWithin(advance))
        return;

    const auto rasterise = [this, code, size] {
        return adoptSurface(TTF_RenderGlyph32_Blended(face_->at(size), code, {255, 255, 255, 255}));
    };
    const Image raster = rasterise();
    const Box ink = inkOf(raster);
    if (ink.left >= ink.right)
        return;

    // The library moves the pen right or down for a glyph that reaches out of its line.
    const int penX = std::max(0, -leftmost);
    const int baseline = std::max(TTF_FontAscent(face_->at(size)), highest);

    const Size box{static_cast<float>(ink.right - ink.left + 2), static_cast<float>(ink.bottom - ink.top + 2)};
    const Vec2 corner{static_cast<float>(ink.left - 1 - penX), static_cast<float>(baseline - ink.bottom - 1)};
    const auto em = static_cast<float>(size);
    result.texture = {"glyph", box, [rasterise, ink] {
                          const Image image = rasterise();
                          return image.empty() ? image : framed(image, ink);
                      }};
    // Made here, a glyph has no file to say where it shows.
    result.texture.shapes = shapesOf(framed(raster, ink));
    result.glyph = {{&result.texture, {{}, box}, {box.width / em, box.height / em}}, corner / em};
}

} // namespace engine
