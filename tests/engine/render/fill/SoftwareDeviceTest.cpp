// Frames filled on the processor where no graphics chip draws them: black wherever nothing covers them, a quad that
// shows what its two triangles would, and what is kept sharp showing wherever it lies on a row.

#include "engine/render/fill/SoftwareDevice.h"
#include "engine/render/fill/Bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <span>

namespace engine {
namespace {

/// Lays opaque pictures and copies buffers as the window's device does, and fills on two threads as it does.
class WindowLikeDevice : public SoftwareDevice {
public:
    WindowLikeDevice(int width, int height) : SoftwareDevice(width, height) { shareFillingWith(&bands_); }

    using SoftwareDevice::copyRows;
    using SoftwareDevice::layOpaque;

private:
    Bands bands_{2};
};

TEST(SoftwareDeviceTest, AFrameIsBlackWhereverWhatItBeginsWithLeavesUncovered) {
    // Tall enough to be filled in several blocks of rows on two threads.
    constexpr int width = 20, height = 40;
    constexpr Size size{width, height};
    const auto quad = [&](float left, float top, float right, float bottom) {
        return RenderDevice::quadOver({{left, top}, {right - left, bottom - top}}, size);
    };
    using Laying = std::function<void(WindowLikeDevice&, const DeviceTexture&)>;
    const struct {
        const char* what;
        Laying lay;
    } cases[]{
        {"nothing", [](WindowLikeDevice&, const DeviceTexture&) {}},
        {"a copy over all of it",
         [&](auto& device, auto& picture) {
             device.copyRows(picture, {{0, 0}, size});
         }},
        {"a copy short of the last row",
         [&](auto& device, auto& picture) {
             device.copyRows(picture, {{0, 0}, {width, height - 1}});
         }},
        {"a copy from the second column",
         [&](auto& device, auto& picture) {
             device.copyRows(picture, {{1, 0}, {width - 1, height}});
         }},
        {"an opaque quad from beyond every edge",
         [&](auto& device, auto& picture) { device.layOpaque(picture, quad(-0.4f, -0.4f, width + 0.4f, height)); }},
        {"an opaque quad short of the last column's centres",
         [&](auto& device, auto& picture) { device.layOpaque(picture, quad(0, 0, width - 0.6f, height)); }},
        {"one triangle of an opaque quad over all of it",
         [&](auto& device, auto& picture) {
             const auto whole = quad(0, 0, width, height);
             device.layOpaque(picture, std::span(whole).first(3));
         }},
        {"a translucent picture over all of it",
         [&](auto& device, auto& picture) { device.draw(picture, quad(0, 0, width, height)); }},
        {"a group over all of it",
         [&](auto& device, auto& picture) {
             device.beginGroup();
             device.layOpaque(picture, quad(0, 0, width, height));
             device.endGroup(128);
         }},
    };
    for (const auto& c : cases) {
        // The same frame begun from the picture that the frame before left, and from black, which it must begin as.
        WindowLikeDevice device(width, height), fromBlack(width, height);
        std::vector<std::unique_ptr<DeviceTexture>> pictures;
        for (WindowLikeDevice* each : {&device, &fromBlack}) {
            pictures.push_back(each->createTexture(width, height));
            pictures.back()->upload(Image(width, height, {90, 60, 30, 128}), 0, 0);
            each->beginFrame();
            each->copyRows(*pictures.back(), {{0, 0}, size});
            each->beginFrame();
        }
        fromBlack.clear({{0, 0}, size}, {0, 0, 0, 255});
        c.lay(device, *pictures[0]);
        c.lay(fromBlack, *pictures[1]);
        EXPECT_EQ(device.image().pixels, fromBlack.image().pixels) << c.what;
    }
}

// A quad's two triangles are filled as one outline, each row as one span, on the threads that fill a window's frames:
// the pixels that they cover are those that each covers alone, once, and the texels are mapped alike, but for rounding.
TEST(SoftwareDeviceTest, AQuadFilledAsOneShowsWhatItsTwoTrianglesShowOneByOne) {
    constexpr int side = 40, texels = 16;
    Image gradient(texels, texels);
    for (int y = 0; y < texels; ++y)
        for (int x = 0; x < texels; ++x)
            gradient.at(x, y) = {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), 150, 160};
    const auto corner = [](Vec2 at, Vec2 texel) { return Vertex{at, {255, 255, 255, 255}, texel}; };
    struct Case {
        const char* what;
        std::array<Vertex, 4> outline; ///< As a polygon's fan takes its corners.
    };
    const Case cases[]{
        {"upright, between pixels' centres",
         {corner({2.3f, 3.7f}, {0, 0}), corner({30.6f, 3.7f}, {1, 0}), corner({30.6f, 35.2f}, {1, 1}),
          corner({2.3f, 35.2f}, {0, 1})}},
        {"mirrored",
         {corner({2.3f, 3.7f}, {1, 0}), corner({30.6f, 3.7f}, {0, 0}), corner({30.6f, 35.2f}, {0, 1}),
          corner({2.3f, 35.2f}, {1, 1})}},
        {"turned",
         {corner({20, 1.2f}, {0, 0}), corner({38, 19.2f}, {1, 0}), corner({20, 37.2f}, {1, 1}),
          corner({2, 19.2f}, {0, 1})}},
        // Two triangles that no one mapping takes are not one picture's quad, and are filled apart.
        {"two mappings",
         {corner({2, 2}, {0, 0}), corner({38, 2}, {1, 0}), corner({38, 38}, {1, 1}), corner({2, 38}, {0.5f, 1})}},
        // Cut at a clip, the first half of a picture's quad is a sliver: mapped by its own three corners, the rest of
        // the quad would take its texels from far off.
        {"a sliver and the rest",
         {corner({0.000004f, 0}, {0, 0}), corner({0, 30}, {0, 0.87f}), corner({0, 34.5f}, {0, 1}),
          corner({34.5f, 34.5f}, {1, 1})}},
    };
    for (const Case& c : cases) {
        const auto& [a, b, d, e] = c.outline;
        const std::array quad{a, b, d, a, d, e};
        WindowLikeDevice together(side, side);
        SoftwareDevice apart(side, side);
        const auto picture = together.createTexture(texels, texels), same = apart.createTexture(texels, texels);
        picture->upload(gradient, 0, 0);
        same->upload(gradient, 0, 0);
        together.draw(*picture, quad);
        apart.draw(*same, std::span(quad).first(3));
        apart.draw(*same, std::span(quad).last(3));
        const Image &one = together.image(), &two = apart.image();
        constexpr Pixel black{0, 0, 0, 255};
        int covered = 0, furthest = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) {
            const Pixel p = one.pixels[i], q = two.pixels[i];
            EXPECT_EQ(p == black, q == black) << c.what << ": pixel " << i;
            covered += p != black;
            furthest = std::max({furthest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
        EXPECT_GT(covered, 300) << c.what;
        EXPECT_LE(furthest, 2) << c.what;
    }
}

// A frame drawn at fewer pixels than the window keeps what it keeps sharp at the window's, where only the columns that
// something was drawn in are laid over the frame: a HUD's score and a button beside it, on the same rows.
TEST(SoftwareDeviceTest, WhatAFrameKeepsSharpShowsWhereverItLiesOnARowThatMoreIsDrawnOn) {
    constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    struct Case {
        const char* what;
        float firstLeft, secondLeft; ///< Each 10 pixels wide, on rows 10 to 20.
    };
    for (const auto& [what, firstLeft, secondLeft] : {
             Case{"the second to the left of the first", 60, 20},
             Case{"the second to the right of the first", 20, 60},
             Case{"the second over the first's right edge", 20, 25},
         }) {
        SoftwareDevice device(50, 50);
        device.keepSharpAt({100, 100});
        const auto first = device.createTexture(10, 10), second = device.createTexture(10, 10);
        first->upload(Image(10, 10, red), 0, 0);
        second->upload(Image(10, 10, green), 0, 0);
        const auto sky = device.createTexture(50, 50);
        sky->upload(Image(50, 50, blue), 0, 0);
        for (int frame = 0; frame < 2; ++frame) {
            device.beginFrame();
            device.draw(*sky, RenderDevice::quadOver({{0, 0}, {50, 50}}, {50, 50}));
            device.keepSharpFromHere();
            device.draw(*first, RenderDevice::quadOver({{firstLeft, 10}, {10, 10}}, {10, 10}));
            device.draw(*second, RenderDevice::quadOver({{secondLeft, 10}, {10, 10}}, {10, 10}));
            const Image& shown = device.image();
            ASSERT_EQ(shown.width, 100);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 100; ++x) {
                    const bool inSecond = x >= secondLeft && x < secondLeft + 10;
                    const bool inFirst = x >= firstLeft && x < firstLeft + 10;
                    const Pixel expected = y < 10 || y >= 20 ? blue : inSecond ? green : inFirst ? red : blue;
                    ASSERT_EQ(shown.at(x, y), expected) << what << ", frame " << frame << ", at " << x << ", " << y;
                }
        }
    }
}

} // namespace
} // namespace engine
