#include "engine/render/fill/Span.h"
#include "engine/render/fill/Bands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace engine {
namespace {

std::uint32_t word(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

/// Premultiplied, as every picture is, with clear and opaque texels among the rest.
Image randomPicture(int width, int height, std::mt19937& random) {
    Image picture(width, height);
    for (Pixel& pixel : picture.pixels) {
        const int kind = static_cast<int>(random() % 4);
        const auto alpha = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : random() % 256);
        const auto channel = [&] { return static_cast<std::uint8_t>(random() % (alpha + 1)); };
        pixel = {channel(), channel(), channel(), alpha};
    }
    return picture;
}

TEST(SpanTest, EightAtATimeFillsThePixelsThatOneAtATimeDoes) {
    std::mt19937 random(7);
    // Eight at a time reads texels in pairs side by side, which one texel wide has not got, and two wide has one of.
    const Image pictures[]{randomPicture(37, 23, random), randomPicture(1, 6, random), randomPicture(2, 5, random)};
    struct Case {
        const char* what;
        SpanTexels texels;
    };
    constexpr std::int32_t texel = 65536;
    const Case cases[]{
        {"at the texels' centres", {3 * texel, 5 * texel, texel, 0}},
        {"at the texels' centres from the first column", {0, 2 * texel, texel, 0}},
        {"at the texels' centres up to the last column", {14 * texel, 6 * texel, texel, 0}},
        {"at the texels' centres a texel past the last column", {15 * texel, 6 * texel, texel, 0}},
        // Upright and mirrored spans up to two texels a pixel weigh their two rows first, by the share between them.
        {"upright, a little over a texel a pixel", {texel / 3, 7 * texel + 100, 70123, 0}},
        {"upright, under a texel a pixel", {1234, 2 * texel + 999, 40000, 0}},
        {"upright, from a middle column, between two rows", {9 * texel + 1234, 7 * texel + 0x4000, 50000, 0}},
        {"upright, two texels a pixel, between two rows", {0, 4 * texel + 0x2000, 2 * texel, 0}},
        {"upright, a little over two texels a pixel", {0, 4 * texel + 0x2000, 2 * texel + 17, 0}},
        {"upright, from before the first column to past the last", {-5 * texel, 4 * texel + 0x6000, 50000, 0}},
        {"upright, on a row's texels", {texel / 5, 3 * texel, 45000, 0}},
        {"mirrored", {30 * texel, 9 * texel, -61000, 0}},
        {"mirrored, from past the last column, between two rows", {40 * texel, 5 * texel + 0x5000, -30000, 0}},
        {"mirrored, off the first column, between two rows", {3 * texel, 4 * texel + 0x3000, -50000, 0}},
        {"upright, between the last two rows and past the last column", {20 * texel, 21 * texel + 0x8000, 60000, 0}},
        {"turned", {2 * texel, 3 * texel, 50000, 30000}},
        {"running off every side", {-5 * texel, -3 * texel, 90000, 20000}},
        {"along the last row and past the last column", {20 * texel, 22 * texel, 80000, 0}},
    };
    const Pixel tints[]{{255, 255, 255, 255}, {200, 120, 40, 255}, {90, 90, 90, 0}};
    for (const Image& picture : pictures)
        for (const Case& c : cases)
            for (const Pixel tint : tints)
                for (const Laying laying : {Laying::Blended, Laying::Opaque})
                    for (const int count : {1, 7, 8, 9, 16, 23, 40}) {
                        std::vector<std::uint32_t> under(count);
                        for (std::uint32_t& pixel : under)
                            pixel = static_cast<std::uint32_t>(random());
                        std::vector<std::uint32_t> wide = under, narrow = under;
                        fillSpan(wide.data(), count, rowsOf(picture), c.texels, tint, laying);
                        fillSpanOneByOne(narrow.data(), count, rowsOf(picture), c.texels, tint, laying);
                        EXPECT_EQ(wide, narrow)
                            << picture.width << " texels wide, " << c.what << ", " << count << " pixels, tint alpha "
                            << int{tint.a} << (laying == Laying::Opaque ? ", opaque" : ", blended");
                    }
}

TEST(SpanTest, ATexelLaysAsAGraphicsCardLaysIt) {
    const Image picture(2, 1);
    Image texels = picture;
    texels.pixels = {{200, 100, 50, 255}, {0, 0, 128, 128}};
    const TexelRows rows = rowsOf(texels);
    const std::uint32_t grey = word({100, 100, 100, 255});
    const auto laid = [&](SpanTexels at, Pixel tint, Laying laying) {
        std::uint32_t pixel = grey;
        fillSpan(&pixel, 1, rows, at, tint, laying);
        return std::bit_cast<Pixel>(pixel);
    };
    const Pixel white{255, 255, 255, 255};
    // At its centre an opaque texel replaces what lies beneath, and a half-clear one lets half of it through.
    EXPECT_EQ(laid({0, 0, 65536, 0}, white, Laying::Blended), (Pixel{200, 100, 50, 255}));
    EXPECT_EQ(laid({65536, 0, 65536, 0}, white, Laying::Blended), (Pixel{50, 50, 178, 255}));
    // Halfway between them, half of each.
    EXPECT_EQ(laid({32768, 0, 65536, 0}, white, Laying::Opaque), (Pixel{100, 50, 89, 192}));
    // A tint with no alpha adds light, and covers nothing.
    EXPECT_EQ(laid({0, 0, 65536, 0}, {255, 255, 255, 0}, Laying::Blended), (Pixel{255, 200, 150, 255}));
}

TEST(BandsTest, EachRowIsFilledOnceOnHoweverManyThreadsShareIt) {
    // Each round shares the rows among another number of the threads, from one to more than there are, so that a
    // helper left out sleeps through some splits and takes part in the next.
    for (const int threads : {1, 2, 3, 5})
        for (const int rows : {0, 1, 2, 4, 17, 960}) {
            Bands bands(threads);
            std::vector<std::atomic<int>> filled(rows);
            for (int round = 0; round < 6; ++round) {
                bands.shareAmong(round % (threads + 1) + 1);
                std::mutex mutex;
                std::set<std::thread::id> filling;
                bands.split(rows, [&](int first, int last) {
                    {
                        const std::lock_guard lock(mutex);
                        filling.insert(std::this_thread::get_id());
                    }
                    for (int row = first; row < last; ++row)
                        ++filled[row];
                });
                EXPECT_LE(static_cast<int>(filling.size()), bands.sharedAmong())
                    << "round " << round << " on " << threads << " threads";
            }
            for (int row = 0; row < rows; ++row)
                EXPECT_EQ(filled[row], 6) << "row " << row << " of " << rows << " on " << threads << " threads";
        }
}

} // namespace
} // namespace engine
