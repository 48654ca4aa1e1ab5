// The colours that the game names to the player are the ones that show: the slowing fields and the shrink flask red,
// the grow flask green.

#include "engine/render/Png.h"
#include "support/GameTest.h"

namespace game {
namespace {

enum Channel { Red, Green, Blue };

/// Over what shows, weighted by how much it shows.
std::array<double, 3> meanColour(const Image& image) {
    std::array<double, 3> sums{};
    double shown = 0;
    for (const Pixel& pixel : image.pixels) { // premultiplied, and so already weighted
        sums[Red] += pixel.r;
        sums[Green] += pixel.g;
        sums[Blue] += pixel.b;
        shown += pixel.a;
    }
    for (double& sum : sums)
        sum = sum / shown * 255;
    return sums;
}

/// Whether the channel stands clearly above the other two, as a colour that the eye names by it.
bool reads(const std::array<double, 3>& colour, Channel channel) {
    constexpr double clearly = 1.25;
    for (int other = Red; other <= Blue; ++other)
        if (other != channel && colour[channel] < clearly * colour[other])
            return false;
    return true;
}

using NamedColoursTest = GameTest;

TEST_F(NamedColoursTest, SlowingFieldsAndTheShrinkFlaskAreRedAndTheGrowFlaskGreen) {
    const std::pair<const char*, Channel> pictures[] = {
        {"gravity_field2.png", Red},     {"gravity_field_edge.png", Red},     {"gravity_field_veil.png", Red},
        {"shrinking_red_anim.png", Red}, {"expanding_green_anim.png", Green},
    };
    for (const auto& [file, channel] : pictures) {
        const auto colour = meanColour(loadPng(std::filesystem::path(RESOURCES_DIR) / "medium" / file));
        EXPECT_TRUE(reads(colour, channel))
            << file << ": " << colour[Red] << ", " << colour[Green] << ", " << colour[Blue];
    }
    for (const EmitterDef& emitter : assets().particles("gravity_field_red.plist").emitters) {
        const auto& [r, g, b, a] = emitter.startColor;
        EXPECT_TRUE(reads({r, g, b}, Red)) << emitter.texture;
    }
}

} // namespace
} // namespace game
