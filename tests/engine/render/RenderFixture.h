/*
 * Gives render tests an engine over a temporary folder, with pictures that a test writes itself
 * and pixels that it reads back. A picture is saved as a PNG, then the text of its shapes is put
 * into the same file, so a test writes its assets before anything loads them. Frames pass through
 * tick, and seenAt takes a new screenshot for each pixel asked.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/Screenshot.h"
#include "engine/render/Coverage.h"
#include "engine/render/Png.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>

namespace engine {

// GoogleTest finds this through the namespace of Pixel. The unary plus makes each channel an int,
// as a std::uint8_t would be streamed as a character.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ',' << +pixel.g << ',' << +pixel.b << ',' << +pixel.a;
}

/// As the text chunk "shape" says it.
inline std::string shapeText(const std::vector<Shape>& shapes) {
    std::string text;
    const auto add = [&](auto number, char after) {
        std::array<char, 32> digits{};
        text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
        text += after;
    };
    for (const Shape& shape : shapes) {
        const Octagon& o = shape.outline;
        for (const float bound : {o.left, o.right, o.top, o.bottom, o.leastSum, o.mostSum, o.leastDiff, o.mostDiff})
            add(bound, ' ');
        add(shape.tiles.columns, ' ');
        add(shape.tiles.rows, ' ');
        // Equal neighbours become one run, a count and then a letter picked by the tile's value,
        // which must be 0 to 2: the values 0, 0, 0, 2 give 3e1o.
        for (std::size_t start = 0, end = 0; start < shape.tiles.tiles.size(); start = end) {
            while (end < shape.tiles.tiles.size() && shape.tiles.tiles[end] == shape.tiles.tiles[start])
                ++end;
            add(end - start, "epo"[static_cast<int>(shape.tiles.tiles[start])]);
        }
        text += '\n';
    }
    text.pop_back();
    return text;
}

/// Puts a text chunk right after the header of a PNG file.
inline void addPngText(const std::filesystem::path& file, const std::string& keyword, const std::string& text) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    const std::string data = keyword + '\0' + text;
    std::string chunk = "tEXt" + data;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : chunk) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    crc = ~crc;
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The signature takes 8 bytes and the IHDR chunk 25: 4 of length, 4 of type, 13 of data and 4
    // of checksum.
    constexpr std::size_t afterHeader = 8 + 25;
    // The length counts the data without the four letters of the type, while the checksum covers
    // both.
    bytes.insert(afterHeader, bigEndian(static_cast<std::uint32_t>(data.size())) + chunk + bigEndian(crc));
    std::ofstream(file, std::ios::binary) << bytes;
}

/// An empty scene of 100 x 100 points, one pixel each, over a folder of assets that the test writes itself.
class RenderFixture : public testing::Test {
protected:
    static constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
    static constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

    RenderFixture() {
        view().setDesignResolution({100, 100}, FitPolicy::NoBorder);
        auto layer = std::make_unique<Layer>();
        // The director takes the layer over, so its address is noted before the move.
        scene = layer.get();
        director().replaceScene(std::move(layer));
    }

    /// With what the art builder says of its pixels.
    void writePicture(const std::string& name, const Image& image) const {
        std::filesystem::create_directories((folder / name).parent_path());
        ASSERT_TRUE(savePng(image, folder / name));
        addPngText(folder / name, "shape", shapeText(shapesOf(image)));
    }
    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream(folder / name) << content;
    }

    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            director().tick();
    }
    /// The pixel whose bottom-left corner is that scene point.
    static Pixel seenAt(int x, int y) { return Screenshot::take().image.at(x, 99 - y); }

    // The order matters: folder comes from temporary and engine is given folder, and they are
    // destroyed in reverse, the engine before its assets.
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path();
    Engine engine{{.frame = {100, 100}, .resources = folder}};
    Layer* scene = nullptr;
};

} // namespace engine
