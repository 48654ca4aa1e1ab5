// Shapes that meet along an edge fill each pixel on it exactly once, so no seam or doubled pixel shows between the
// pieces of a polygon, however the rows are shared among threads.

#include "engine/render/fill/Outline.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace engine {
namespace {

// Triangles that meet along edges through pixels' centres, level, upright and slanting, as a fan of a polygon's pieces
// does: each pixel within is filled by exactly one of them, none beyond, and alike where threads fill blocks of rows.
TEST(OutlineTest, OutlinesThatShareAnEdgeFillEachPixelOnItOnce) {
    constexpr int side = 42;
    constexpr Pixel half{100, 0, 0, 128};
    const Image texture(4, 4, half);
    const auto corner = [](float x, float y) { return Vertex{{x, y}, {255, 255, 255, 255}, {0.5f, 0.5f}}; };
    // A ring round the centre, from 0.5 to 40.5 on each side: the pixels from 0 up to 40 lie within.
    const std::array<Vertex, 8> ring{corner(0.5f, 0.5f),   corner(20.5f, 0.5f),  corner(40.5f, 0.5f),
                                     corner(40.5f, 20.5f), corner(40.5f, 40.5f), corner(20.5f, 40.5f),
                                     corner(0.5f, 40.5f),  corner(0.5f, 20.5f)};
    const Vertex centre = corner(20.5f, 20.5f);
    for (const int band : {side, 17}) {
        Image target(side, side);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::array triangle{centre, ring[i], ring[(i + 1) % ring.size()]};
            const auto outline = Outline::of(target, texture, triangle, Laying::Blended);
            ASSERT_TRUE(outline);
            for (int first = 0; first < side; first += band)
                outline->fillRows(target, first, first + band);
        }
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(target.at(x, y), x < 40 && y < 40 ? half : Pixel{})
                    << "at " << x << ", " << y << " in blocks of " << band << " rows";
    }
}

} // namespace
} // namespace engine
