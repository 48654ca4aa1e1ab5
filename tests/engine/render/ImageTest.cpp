// A picture copied into memory that is reused frame to frame comes out as a fresh copy would, edges and palette alike,
// so that nothing left over from an earlier picture shows through.

#include "engine/render/Image.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// 5 x 3, every pixel its own colour, kept with its palette or in pixels.
Image numbered(bool paletted) {
    Image image(5, 3);
    for (int i = 0; i < 15; ++i) {
        const Pixel colour{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(2 * i), 0, 255};
        image.pixels[static_cast<std::size_t>(i)] = colour;
        image.palette.push_back(colour);
        image.indices.push_back(static_cast<std::uint8_t>(i));
    }
    if (paletted) {
        image.pixels.clear();
    } else {
        image.indices.clear();
        image.palette.clear();
    }
    return image;
}

/// A rectangle of an image in pixels, each clamped to the nearest edge: what a copy must give.
Image clampedRegion(const Image& image, int left, int top, int columns, int rows) {
    Image result(columns, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            result.at(x, y) =
                image.at(std::clamp(left + x, 0, image.width - 1), std::clamp(top + y, 0, image.height - 1));
    return result;
}

// Copied into memory that is kept, an image's rows and regions must be what a fresh copy gives, edges repeated
// and palette or none, whatever the memory held before.
TEST(ImageTest, CopiesIntoKeptMemoryMatchFreshOnes) {
    struct Region {
        int left, top, columns, rows;
    };
    Image kept(40, 40, {9, 9, 9, 9});
    for (const bool paletted : {false, true}) {
        const Image image = numbered(paletted);
        const Image plain = numbered(false);
        for (const Region r : {Region{-1, -1, 7, 5}, {0, 0, 5, 3}, {2, 1, 2, 1}, {-3, 2, 2, 3}, {4, -2, 4, 2}}) {
            image.copyRegion(r.left, r.top, r.columns, r.rows, kept);
            const Image fresh = clampedRegion(plain, r.left, r.top, r.columns, r.rows);
            EXPECT_EQ(kept.width, fresh.width);
            EXPECT_EQ(kept.height, fresh.height);
            EXPECT_EQ(kept.pixels, fresh.pixels) << paletted << " " << r.left << "," << r.top;
            EXPECT_FALSE(kept.isPaletted());
        }
        image.copyRows(1, 2, kept);
        EXPECT_EQ(kept.pixels, clampedRegion(plain, 0, 1, plain.width, 2).pixels) << paletted;
    }
}

} // namespace
} // namespace engine
