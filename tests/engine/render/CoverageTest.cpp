// Pictures filled only where they show: a sparse or hidden picture cut to its visible tiles must look as it does drawn
// whole, and what a picture's file says of where it shows is read as written or, damaged, not at all.

#include "engine/render/Coverage.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/fill/SoftwareDevice.h"

namespace engine {
namespace {

using Tile = Coverage::Tile;

TEST(CoverageTest, ATileCountsThePixelBeyondEachEdgeThatFilteringReaches) {
    constexpr Pixel glow{40, 40, 40, 0}; // light with no alpha still shows
    Image stars(64, 48);
    stars.at(16, 5) = glow;          // first of the second column, so the first column reaches it too
    stars.at(40, 40) = glow;         // inside a tile
    stars.at(63, 31) = {0, 0, 0, 1}; // last row of the second row of tiles, which the third reaches
    const Coverage coverage = Coverage::of(stars);
    ASSERT_EQ(coverage.columns, 4);
    ASSERT_EQ(coverage.rows, 3);
    const std::vector<Tile> expected{Tile::Partial, Tile::Partial, Tile::Empty,   Tile::Empty,
                                     Tile::Empty,   Tile::Empty,   Tile::Empty,   Tile::Partial,
                                     Tile::Empty,   Tile::Empty,   Tile::Partial, Tile::Partial};
    EXPECT_EQ(coverage.tiles, expected);

    Image sky(50, 40, {10, 20, 30, 255});
    sky.at(32, 20) = {10, 20, 30, 254};
    const Coverage opaque = Coverage::of(sky);
    EXPECT_EQ(opaque.at(0, 0), Tile::Opaque);
    EXPECT_EQ(opaque.at(3, 2), Tile::Opaque) << "a last tile that the image only starts";
    for (const auto& [column, row] : {std::pair{1, 1}, {2, 1}})
        EXPECT_EQ(opaque.at(column, row), Tile::Partial) << column << ',' << row;
    EXPECT_EQ(opaque.at(3, 1), Tile::Opaque);

    EXPECT_TRUE(Coverage::of(Image(47, 47, {1, 1, 1, 255})).empty()) << "too small to be worth cutting";

    // A picture that keeps its palette is judged as it would be once expanded.
    Image paletted;
    paletted.width = sky.width;
    paletted.height = sky.height;
    paletted.palette = {{10, 20, 30, 255}, {10, 20, 30, 254}, {}};
    paletted.indices.assign(sky.pixels.size(), 0);
    paletted.indices[20 * 50 + 32] = 1;
    for (int x = 0; x < 16; ++x)
        paletted.indices[39 * 50 + x] = 2;
    Image expanded = Image(paletted).expanded();
    EXPECT_EQ(Coverage::of(paletted).tiles, Coverage::of(expanded).tiles);
    EXPECT_EQ(Coverage::of(paletted).at(0, 2), Tile::Partial);
}

TEST(CoverageTest, AShapeIsReadAsTheBuilderWritesItAndOtherwiseNotAtAll) {
    Image picture(70, 50, {0, 0, 90, 255});
    for (int x = 0; x < 30; ++x)
        picture.at(x, 20) = {};
    const std::vector<Shape> written = shapesOf(picture);
    const std::optional<std::vector<Shape>> read = readShapes(shapeText(written), {70, 50});
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3);
    for (std::size_t halvings = 0; halvings < read->size(); ++halvings) {
        const Shape &got = (*read)[halvings], &wanted = written[halvings];
        EXPECT_EQ(got.tiles.tiles, wanted.tiles.tiles) << halvings;
        EXPECT_EQ(got.tiles.columns, wanted.tiles.columns) << halvings;
        EXPECT_EQ(got.outline.mostDiff, wanted.outline.mostDiff) << halvings;
        EXPECT_EQ(got.outline.cornerShare, wanted.outline.cornerShare) << halvings;
    }
    EXPECT_EQ((*read)[0].tiles.at(1, 1), Tile::Partial);
    EXPECT_TRUE((*read)[1].tiles.empty()) << "35 x 25 is drawn whole";

    for (const char* broken :
         {"0 1 0 1 0 1 0 1 1 1 ", "0 1 0 1 0 1 0 1 1 1 1e1p", "0 1 0 1 0 1 0 1 1 1 1x", "0 1 0 1 0 1 0 1 1 1 0e",
          "0 1 0 1 0 1 0 1 0 1 ", "0 1 0 1 0 1 0 1 0 0", "0 1 0 1 0 1 0 1 -1 -1 ", "0 1 0 1 0 1 0 1 1 1 1e 9"})
        EXPECT_FALSE(readShapes(broken, {10, 10})) << broken;
    EXPECT_TRUE(readShapes("0 1 0 1 0 1 0 1 0 0 \n1 0 0 0 0 0 0 0 1 1 1e", {10, 10}));
    // Text that ends on a run's count, with nothing of its own after it: a reader that went on would read past it.
    const std::string_view endsOnACount = "0 1 0 1 0 1 0 1 1 1 1e";
    const std::vector<char> exact(endsOnACount.begin(), endsOnACount.end() - 1);
    EXPECT_FALSE(readShapes({exact.data(), exact.size()}, {10, 10}));
}

using CoverageDrawingTest = RenderFixture;

/// Claims a graphics chip, on which pictures are drawn whole.
class ChipDevice : public SoftwareDevice {
public:
    using SoftwareDevice::SoftwareDevice;
    FillTradeOffs fillTradeOffs() const override { return FillTradeOffs::ofGraphicsChip(); }
};

struct TwoFrames {
    Image whole, cut;
    double saving = 0;    ///< How many times fewer pixels the cut frame filled.
    double cutFilled = 0; ///< As in `Renderer::outputsFilled`.
};

/// Draws the scene whole, as for a graphics chip, and cut to what shows, as for software, where the first frame is
/// as every later one.
TwoFrames drawnWholeAndCut() {
    ChipDevice chip(100, 100);
    Renderer whole(chip, assets());
    whole.drawFrame(director());
    SoftwareDevice software(100, 100);
    Renderer cut(software, assets());
    cut.drawFrame(director());
    const Image first = software.image();
    const double firstFilled = cut.outputsFilled();
    cut.drawFrame(director());
    EXPECT_EQ(cut.outputsFilled(), firstFilled) << "the first frame is drawn as the next";
    EXPECT_EQ(software.image().pixels, first.pixels);
    return {chip.image(), software.image(), whole.outputsFilled() / cut.outputsFilled(), cut.outputsFilled()};
}

TEST_F(CoverageDrawingTest, ASparsePictureFillsOnlyItsTilesThatShowAndLooksTheSame) {
    Image stars(160, 160);
    for (int i = 0; i < 12; ++i)
        stars.at(13 * i % 160, 29 * i % 160) = {200, 180, 255, static_cast<std::uint8_t>(255 - 20 * i)};
    writePicture("stars.png", stars);
    scene->add<Sprite>("stars.png").setPosition({50, 50}).setRotation(30).setScale(0.6f).setOpacity(200);

    const TwoFrames frames = drawnWholeAndCut();
    EXPECT_GT(frames.saving, 3);
    for (std::size_t i = 0; i < frames.cut.pixels.size(); ++i) {
        const Pixel a = frames.whole.pixels[i], b = frames.cut.pixels[i];
        ASSERT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 3) << i;
    }
}

TEST_F(CoverageDrawingTest, WhatAnOpaquePictureHidesIsNotDrawn) {
    writePicture("under.png", {100, 100, red});
    Image sky(160, 160, blue);
    sky.at(3, 3) = {0, 0, 100, 100}; // in a tile that the screen does not reach
    writePicture("sky.png", sky);
    sky.at(80, 80) = {0, 0, 100, 100}; // in a tile in the middle of the screen
    writePicture("holed_sky.png", sky);
    scene->add<Sprite>("under.png").setPosition({50, 50});
    Sprite& whole = scene->add<Sprite>("sky.png");
    Sprite& holed = scene->add<Sprite>("holed_sky.png");

    struct Case {
        float rotation, opacity, offset;
        bool holedInView, hides;
    };
    for (const Case& c : {Case{0, 255, 0, false, true},
                          {12, 255, 0, false, true},
                          {0, 254, 0, false, false},
                          {0, 255, 40, false, false},
                          {0, 255, 0, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.rotation << ' ' << c.opacity << ' ' << c.offset << ' ' << c.holedInView);
        Sprite& over = c.holedInView ? holed : whole;
        whole.setVisible(&over == &whole);
        holed.setVisible(&over == &holed);
        over.setPosition({50 + c.offset, 50}).setRotation(c.rotation).setOpacity(c.opacity);
        const TwoFrames frames = drawnWholeAndCut();
        EXPECT_EQ(frames.cut.pixels, frames.whole.pixels);
        EXPECT_EQ(frames.cutFilled < 1.5, c.hides) << frames.cutFilled;
    }
}

TEST_F(CoverageDrawingTest, APictureIsDrawnCutToWhereItShowsAndLooksTheSame) {
    Image glow(64, 64); // round, with clear corners, and light with no alpha at its rim
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float r = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
            const auto level = static_cast<std::uint8_t>(std::clamp(255 - 8.5f * r, 0.0f, 255.0f));
            glow.at(x, y) = r < 30 ? Pixel{level, level, level, level} : r < 31 ? Pixel{60, 30, 0, 0} : Pixel{};
        }
    }
    Image margins(60, 40); // what shows is a small bar, drawn at half its texels so that it is halved
    for (int y = 10; y < 26; ++y)
        for (int x = 20; x < 31; ++x)
            margins.at(x, y) = {0, 200, 100, 255};
    struct Case {
        const char* name;
        Image picture;
        float scale, rotation;
        double leastSaving;
    };
    for (const Case& c : {Case{"glow.png", glow, 1.3f, 10, 1.08},
                          {"margins.png", margins, 0.4f, 30, 3},
                          {"clear.png", Image(50, 50), 1, 0, INFINITY}}) {
        SCOPED_TRACE(c.name);
        writePicture(c.name, c.picture);
        Sprite& sprite = scene->add<Sprite>(c.name);
        sprite.setPosition({50, 50}).setScale(c.scale).setRotation(c.rotation).setOpacity(200);
        const TwoFrames frames = drawnWholeAndCut();
        EXPECT_GE(frames.saving, c.leastSaving);
        for (std::size_t i = 0; i < frames.cut.pixels.size(); ++i) {
            const Pixel a = frames.whole.pixels[i], b = frames.cut.pixels[i];
            ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1) << i;
        }
        sprite.remove();
    }
}

TEST_F(CoverageDrawingTest, AFrameTellsWhatEachPictureFilledAndHow) {
    writePicture("sky.png", {100, 100, blue});
    writePicture("spark.png", {20, 20, {200, 100, 0, 200}});
    scene->add<Sprite>("sky.png").setPosition({50, 50});
    scene->add<Sprite>("spark.png").setPosition({20, 20});
    scene->add<Sprite>("spark.png").setBlend(Blend::Additive).setPosition({60, 60}).setScale(2);

    const Screenshot shot = Screenshot::take();
    std::map<std::pair<std::string, std::string>, double> filled;
    double total = 0;
    for (const Renderer::Fill& fill : shot.fill) {
        filled[{fill.picture, fill.blend}] = fill.outputs;
        total += fill.outputs;
    }
    const std::map<std::pair<std::string, std::string>, double> expected{
        {{"sky.png", "opaque"}, 1.0}, {{"spark.png", "blended"}, 0.04}, {{"spark.png", "additive"}, 0.16}};
    ASSERT_EQ(filled.size(), expected.size());
    for (const auto& [key, outputs] : expected)
        EXPECT_NEAR(filled[key], outputs, 1e-4) << key.first << ' ' << key.second;
    EXPECT_NEAR(total, shot.outputsFilled, 1e-9);
    EXPECT_GE(shot.fill.front().outputs, shot.fill.back().outputs) << "largest first";
}

} // namespace
} // namespace engine
