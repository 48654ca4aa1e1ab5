// A span filled at every instruction set that this processor runs, pixel for pixel against a reference of its own.

#include "engine/render/fill/Span.h"
#include "engine/render/fill/InstructionSet.h"
#include "support/EverySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

std::uint32_t word(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

// The fill's arithmetic one pixel at a time, as a reference for every instruction set's: each filter pass weighs two
// texels in 256ths and rounds once, the rows first, and a tint and a blend divide by 255 rounding to the nearest.

std::uint32_t divideBy255(std::uint32_t x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t share) {
    return (first * (256 - share) + second * share + 128) >> 8;
}

std::uint32_t channel(std::uint32_t pixel, int index) {
    return (pixel >> (8 * index)) & 0xFFu;
}

struct Between {
    int first, second;
    std::uint32_t share;
};

Between betweenAt(std::int32_t at, int last) {
    const std::int32_t clamped = std::clamp<std::int32_t>(at, 0, last << 16);
    const int first = clamped >> 16;
    return {first, std::min(first + 1, last), static_cast<std::uint32_t>((clamped >> 8) & 0xFF)};
}

std::uint32_t referencePixel(std::uint32_t under, const TexelRows& texture, std::int32_t u, std::int32_t v, Pixel tint,
                             Laying laying) {
    const Between x = betweenAt(u, texture.width - 1), y = betweenAt(v, texture.height - 1);
    const std::uint32_t* upper = texture.pixels + static_cast<std::ptrdiff_t>(y.first) * texture.width;
    const std::uint32_t* lower = texture.pixels + static_cast<std::ptrdiff_t>(y.second) * texture.width;
    const std::uint32_t tints[4]{tint.r, tint.g, tint.b, tint.a};
    std::uint32_t source[4];
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t left = mix(channel(upper[x.first], i), channel(lower[x.first], i), y.share);
        const std::uint32_t right = mix(channel(upper[x.second], i), channel(lower[x.second], i), y.share);
        source[i] = divideBy255(mix(left, right, x.share) * tints[i]);
    }
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t value = source[i];
        if (laying == Laying::Blended)
            value = std::min<std::uint32_t>(255, value + divideBy255(channel(under, i) * (255 - source[3])));
        result |= value << (8 * i);
    }
    return result;
}

std::vector<std::uint32_t> referenceSpan(std::vector<std::uint32_t> under, const TexelRows& texture, SpanTexels texels,
                                         Pixel tint, Laying laying) {
    for (std::uint32_t& pixel : under) {
        pixel = referencePixel(pixel, texture, texels.u, texels.v, tint, laying);
        texels.u += texels.du;
        texels.v += texels.dv;
    }
    return under;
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

/// Each test fills with one of the instruction sets that this processor runs, as though it ran no more.
class SpanTest : public testing::TestWithParam<InstructionSet> {
protected:
    FillingWith filling_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(EverySetThisProcessorRuns, SpanTest, testing::ValuesIn(setsThisProcessorRuns()), nameOfSet);

/// Fills a span of `count` pixels over random ones, each set's and the reference's, and says where they differ.
void expectTheReference(const Image& picture, SpanTexels texels, Pixel tint, Laying laying, int count,
                        std::mt19937& random, const std::string& what) {
    std::vector<std::uint32_t> under(static_cast<std::size_t>(count));
    for (std::uint32_t& pixel : under)
        pixel = static_cast<std::uint32_t>(random());
    // Exactly the span's room, so that the sanitizer build sees a read or write past its end.
    const auto filled = std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(count));
    std::copy(under.begin(), under.end(), filled.get());
    fillSpan(filled.get(), count, rowsOf(picture), texels, tint, laying);
    EXPECT_EQ(std::vector<std::uint32_t>(filled.get(), filled.get() + count),
              referenceSpan(under, rowsOf(picture), texels, tint, laying))
        << picture.width << " by " << picture.height << " texels, " << what << ", " << count << " pixels, tint "
        << int{tint.r} << " " << int{tint.g} << " " << int{tint.b} << " " << int{tint.a}
        << (laying == Laying::Opaque ? ", opaque" : ", blended");
}

TEST_P(SpanTest, FillsThePixelsOfTheReference) {
    std::mt19937 random(7);
    // Pairs of texels side by side are read at once, which one texel wide has not got, and two wide has one of.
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
        {"turned the other way, between rows", {30 * texel, 2 * texel + 0x1234, -40000, 45000}},
        {"running off every side", {-5 * texel, -3 * texel, 90000, 20000}},
        {"along the last row and past the last column", {20 * texel, 22 * texel, 80000, 0}},
    };
    const Pixel tints[]{{255, 255, 255, 255}, {200, 120, 40, 255}, {90, 90, 90, 0}};
    for (const Image& picture : pictures)
        for (const Case& c : cases)
            for (const Pixel tint : tints)
                for (const Laying laying : {Laying::Blended, Laying::Opaque})
                    // Up to past a vector of the widest set, with a few left over.
                    for (const int count : {1, 3, 4, 5, 7, 8, 9, 16, 17, 23, 40})
                        expectTheReference(picture, c.texels, tint, laying, count, random, c.what);
}

TEST_P(SpanTest, TexelsBesideClearOrOpaqueOnesInOneVectorAreLaidAsThemselves) {
    // Pixels passed over as clear, or laid as opaque without what lies beneath, where a vector's every texel is one
    // or the other, are told apart lane by lane: those that read twelve clear or opaque columns on their left and
    // other texels on their right still take some of those, in whichever lane of the vector they fall.
    struct Case {
        const char* what;
        int leftAlpha, rightAlpha;
    };
    for (const auto& [what, leftAlpha, rightAlpha] : {
             // The picture's edge beside a clear margin, drawn larger: not passed over as clear.
             Case{"an opaque edge beside a clear margin", 0, 255},
             // Opaque texels, then part-covered ones: those are laid over what lies beneath.
             Case{"part-covered texels beside opaque ones", 255, 128},
         }) {
        Image picture(32, 4);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const int alpha = x < 12 ? leftAlpha : rightAlpha;
                const auto premultiplied = [&](int channel) {
                    return static_cast<std::uint8_t>(channel * alpha / 255);
                };
                picture.at(x, y) = {premultiplied(x * 8), premultiplied(90), premultiplied(y * 40),
                                    static_cast<std::uint8_t>(alpha)};
            }
        std::mt19937 random(11);
        // From a few places in the first columns, so that a vector's last lane, whatever the lanes, reads the others.
        for (int start = 0; start < 24; ++start)
            for (const std::int32_t du : {65536 / 3, 40000, 65536})
                for (const Laying laying : {Laying::Blended, Laying::Opaque})
                    expectTheReference(picture, {start * 65536 / 3, 65536 + 0x4000, du, 0}, {255, 255, 255, 255},
                                       laying, 48, random, std::string(what) + ", " + std::to_string(du) + " a pixel");
    }
}

TEST_P(SpanTest, ATexelLaysAsAGraphicsCardLaysIt) {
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

TEST_P(SpanTest, AStretchedFrameIsSampledAtEachPixelsCentre) {
    // Three texels stretched over four pixels: each pixel's centre lies a quarter or three quarters of the way from one
    // texel's centre to the next, so red across and green down read 25, 75, 125 and 175 of the frame's 0, 100 and 200,
    // as far in from each edge as the other. Sampled at the pixels' corners, the window would show the frame half a
    // pixel up and to the left, and its last column and row not reached.
    Image frame(3, 3);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.at(x, y) = {static_cast<std::uint8_t>(100 * x), static_cast<std::uint8_t>(100 * y), 0, 255};
    constexpr std::uint8_t along[]{25, 75, 125, 175};
    for (int y = 0; y < 4; ++y) {
        std::uint32_t row[4];
        stretchRow(row, frame, 4, 4, y);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(std::bit_cast<Pixel>(row[x]), (Pixel{along[x], along[y], 0, 255})) << "pixel " << x << ", " << y;
    }
}

TEST_P(SpanTest, ARowIsSwappedOrWidenedIntoTheWindowsOrder) {
    // Every length up to past a vector of the widest set, into exactly its room.
    for (int count = 0; count <= 37; ++count) {
        std::vector<std::uint32_t> from(static_cast<std::size_t>(count));
        for (int x = 0; x < count; ++x)
            from[static_cast<std::size_t>(x)] =
                word({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x + 60),
                      static_cast<std::uint8_t>(x + 120), static_cast<std::uint8_t>(250 - x)});
        const auto into = std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(count));
        swapRow(from.data(), into.get(), count);
        const auto widened = std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(count));
        widenRow(from.data(), widened.get(), count);
        // 10 bits of each channel: its 8, then its top 2 again; the top 2 bits opaque.
        const auto wide = [](std::uint32_t channel) { return channel << 2 | channel >> 6; };
        for (int x = 0; x < count; ++x) {
            EXPECT_EQ(into[static_cast<std::size_t>(x)], (std::uint32_t{250u - x} << 24) | (std::uint32_t(x) << 16) |
                                                             (std::uint32_t(x + 60) << 8) | std::uint32_t(x + 120))
                << "pixel " << x << " of " << count;
            EXPECT_EQ(widened[static_cast<std::size_t>(x)],
                      0xc0000000u | wide(x) << 20 | wide(x + 60) << 10 | wide(x + 120))
                << "pixel " << x << " of " << count << ", widened";
        }
    }
}

} // namespace
} // namespace engine
