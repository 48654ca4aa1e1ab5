// Pictures packed into the atlas never overlap or spill over its edge, and fill enough of it that a scene's pictures
// share few draw calls.

#include "engine/render/SkylinePacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(SkylinePackerTest, PicturesOfMixedHeightsFillTheAtlasWithoutOverlapping) {
    SkylinePacker packer(512, 512);
    struct Placed {
        int left, top, width, height;
    };
    std::vector<Placed> placed;
    int area = 0;
    for (int i = 0;; ++i) {
        const int width = 20 + i * 37 % 90;
        const int height = 10 + i * 53 % 120;
        const auto place = packer.add(width, height);
        if (!place)
            break;
        placed.push_back({place->left, place->top, width, height});
        area += width * height;
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        ASSERT_TRUE(a.left >= 0 && a.top >= 0 && a.left + a.width <= 512 && a.top + a.height <= 512) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const Placed& b = placed[j];
            ASSERT_FALSE(a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
                         b.top < a.top + a.height)
                << i << " overlaps " << j;
        }
    }
    EXPECT_GT(area, 512 * 512 * 2 / 3) << "filled when the first rectangle found no room; shelves fill 57 %";
    EXPECT_FALSE(SkylinePacker(0, 0).add(1, 1));
}

} // namespace
} // namespace engine
