/*
 * Checks that a frame comes out as if it had begun black, whatever the frame before left and
 * however little the first laying covers. Each case is laid on two devices that were given the
 * same earlier picture, one of them then cleared to black, and their images must match pixel for
 * pixel. The cases go from nothing through full and partial covers to a group.
 */
#include "engine/render/SoftwareDevice.h"
#include "engine/render/Bands.h"

#include <gtest/gtest.h>

#include <functional>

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
    constexpr int width = 20, height = 12;
    constexpr Size size{width, height};
    // A pixel is covered when its centre is: a right edge at 19.4 misses the last column, centred
    // at 19.5, while edges at -0.4 and 20.4 take in every column.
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
             // The first three corners make one triangle, whose bounds are the whole frame though
             // it leaves about half of the pixels uncovered.
             const auto whole = quad(0, 0, width, height);
             device.layOpaque(picture, std::span(whole).first(3));
         }},
        {"a translucent picture over all of it",
         [&](auto& device, auto& picture) { device.draw(picture, quad(0, 0, width, height)); }},
        {"a group over all of it",
         [&](auto& device, auto& picture) {
             // The quad fills the group and not the frame itself, which must still be black
             // beneath when the group ends at 128.
             device.beginGroup();
             device.layOpaque(picture, quad(0, 0, width, height));
             device.endGroup(128);
         }},
    };
    for (const auto& c : cases) {
        // The same frame begun from the picture that the frame before left, and from black, which it must begin as.
        WindowLikeDevice device(width, height), fromBlack(width, height);
        // Each device draws from a texture that it made itself, at the same index as the device;
        // declared after the devices, the textures are destroyed first.
        std::vector<std::unique_ptr<DeviceTexture>> pictures;
        for (WindowLikeDevice* each : {&device, &fromBlack}) {
            pictures.push_back(each->createTexture(width, height));
            pictures.back()->upload(Image(width, height, {90, 60, 30, 128}), 0, 0);
            each->beginFrame();
            each->copyRows(*pictures.back(), {{0, 0}, size});
            each->beginFrame();
        }
        // Only this device is cleared by hand; the other must reach the same pixels through
        // beginFrame and the laying alone.
        fromBlack.clear({{0, 0}, size});
        c.lay(device, *pictures[0]);
        c.lay(fromBlack, *pictures[1]);
        EXPECT_EQ(device.image().pixels, fromBlack.image().pixels) << c.what;
    }
}

} // namespace
} // namespace engine
