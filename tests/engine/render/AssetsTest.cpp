// The game's files as it finds and opens them: pictures, frame lists, fonts and sounds, and what it says of a broken
// one.

#include "engine/Log.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numeric>
#include <sstream>

namespace engine {
namespace {

using namespace std::string_literals;

class AssetsTest : public RenderFixture {
protected:
    /// A sheet with the square frames "1.png" and "2.png", in `subfolder` ("" or "name/").
    void writeSheet(const std::string& stem, int side, const std::string& subfolder = "", Pixel colour = white) {
        // The picture is two frames wide, so with a side of 4 it is 8 x 4 and the frames start at
        // x 0 and 4. A test that wants another picture under this name must write it after this
        // call.
        writePicture(subfolder + stem + ".png", {2 * side, side, colour});
        const auto entry = [](const std::string& key, int value) {
            return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
        };
        std::string frames;
        for (const int i : {0, 1})
            frames += "<key>" + std::to_string(i + 1) + ".png</key><dict>" + entry("x", i * side) + entry("y", 0) +
                      entry("width", side) + entry("height", side) + "</dict>";
        // The texture is named without the subfolder, so sheets of one stem in two folders, such
        // as fit/s.plist and sharp/s.plist, differ only in their numbers.
        writeFile(subfolder + stem + ".plist", "<plist><dict><key>texture</key><string>" + stem +
                                                   ".png</string><key>frames</key><dict>" + frames +
                                                   "</dict></dict></plist>");
    }

    /// Puts a text chunk right after the header of a picture that the test wrote, as the asset builder does.
    void addText(const std::string& picture, const std::string& keyword, const std::string& text) const {
        std::ifstream in(folder / picture, std::ios::binary);
        std::string file((std::istreambuf_iterator<char>(in)), {});
        const std::string body = "tEXt" + keyword + '\0' + text;
        // The bitwise CRC-32 that PNG asks for: it starts from all ones, runs over the chunk's
        // type and data but not its length, and is stored inverted.
        std::uint32_t crc = ~0u;
        for (const char c : body) {
            crc ^= static_cast<unsigned char>(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
        }
        const auto bigEndian = [](std::uint32_t value) {
            return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                               static_cast<char>(value >> 8), static_cast<char>(value)};
        };
        // Signature 8, the header's length and type 8, its data 13 and its checksum 4 make 33
        // bytes. PNG wants the header to be the first chunk, so this is the earliest place for
        // another.
        constexpr std::size_t afterHeader = 8 + 8 + 13 + 4;
        // A chunk's length counts its data without the four letters of its type: for "measured"
        // and "40x20" the body has 4 + 8 + 1 + 5 = 18 bytes and the length is 14.
        file.insert(afterHeader, bigEndian(static_cast<std::uint32_t>(body.size() - 4)) + body + bigEndian(~crc));
        std::ofstream(folder / picture, std::ios::binary) << file;
    }
};

TEST_F(AssetsTest, SizesFollowSearchOrderAndContentScaleWithoutReadingFilesAgain) {
    writePicture("a.png", {10, 10});
    writePicture("fine/a.png", {40, 20});
    EXPECT_EQ(assets().picture("a.png").size, (Size{10, 10}));
    // The first folder does not exist and is passed over. The change of order alone has to bring
    // the other size, although a.png was already measured in the root folder.
    assets().setSearchOrder({"absent", "fine"});
    EXPECT_EQ(assets().picture("a.png").size, (Size{40, 20}));

    // With the files gone, the size can come only from what was measured before: 40 x 20 pixels at
    // a content scale of 2 give 20 x 10 points. So neither setContentScale() nor purge() may drop
    // what was measured, and nothing may be reported as missing.
    std::filesystem::remove_all(folder);
    view().setContentScale(2);
    assets().purge();
    EXPECT_EQ(assets().picture("a.png").size, (Size{20, 10}));
    EXPECT_TRUE(assets().faulty().empty());
}

TEST_F(AssetsTest, ASheetLoadsAgainOnceAFrameOfItWasReplaced) {
    writeSheet("small", 4);
    writeSheet("large", 8);
    // Both sheets name their frames 1.png and 2.png, so each load takes the names over from the
    // other. The third pass asks for a sheet that was loaded before: skipping it as already loaded
    // would leave the side at 8.
    for (const auto& [sheet, side] : {std::pair{"small.plist", 4}, {"large.plist", 8}, {"small.plist", 4}}) {
        assets().loadSheet(sheet);
        EXPECT_EQ(assets().frame("2.png").size.width, side);
    }
    // Three frames are asked for and the sheet has two: the animation gets those that exist, and
    // the gap is not counted as a fault.
    EXPECT_EQ(assets().animation("small.plist", "%d.png", 3, 0.1f).frames.size(), 2u);
    EXPECT_TRUE(assets().faulty().empty());
    EXPECT_FALSE(assets().picture("1.png").texture) << "frames are not files";
}

// At a content scale of 0.5 a pixel of the fit folder makes two points, so a.png measures 20 x 12
// points from its 10 x 6 pixels whichever folder it is drawn from. The sharp folder changes only
// the pixels behind that size.
TEST_F(AssetsTest, SharperPicturesAreDrawnAtTheSizesThatTheSearchOrderMeasures) {
    writePicture("fit/a.png", {10, 6, red});
    writePicture("sharp/a.png", {20, 12, green});
    writePicture("fit/lacking.png", {6, 6, blue});
    writePicture("fit/odd.png", {8, 8, blue});
    writePicture("sharp/odd.png", {10, 10, green});
    writePicture("fit/cut.png", {6, 6, blue});
    writePicture("sharp/cut.png", {12, 12, green});
    // Twenty bytes end before the picture's height, so the sharper copy cannot be used. The
    // picture falls back to fit/cut.png, and only the broken copy, named with its folder, is
    // counted as faulty.
    std::filesystem::resize_file(folder / "sharp/cut.png", 20);
    writeSheet("s", 4, "fit/", red);
    writeSheet("s", 8, "sharp/", green);
    assets().setSearchOrder({"fit"});
    view().setContentScale(0.5f);

    // The pass without a sharper folder comes second, so it also shows that nothing from the sharp
    // folder stays in use once the folder is unset.
    for (const bool sharper : {true, false}) {
        SCOPED_TRACE(sharper);
        assets().setSharperFolder(sharper ? "sharp" : "");
        const SpriteFrame a = assets().picture("a.png");
        EXPECT_EQ(a.size, (Size{20, 12}));
        EXPECT_EQ(a.pixels.size, sharper ? (Size{20, 12}) : (Size{10, 6}));
        assets().picture("odd.png");
        // The sharp a.png has 20 x 12 = 240 pixels for the 10 x 6 = 60 of the fitted one, which
        // makes 4. By its own sizes odd.png would give 100 / 64, but it comes second and does not
        // change the figure.
        EXPECT_EQ(assets().pixelsPerFittedPixel(), sharper ? 4 : 1) << "by the first picture";
        for (const char* fallback : {"lacking.png", "cut.png"}) {
            EXPECT_EQ(assets().picture(fallback).size, (Size{12, 12}));
            EXPECT_EQ(assets().picture(fallback).pixels.size, (Size{6, 6})) << "drawn from the search order";
        }
        assets().loadSheet("s.plist");
        const SpriteFrame second = assets().frame("2.png");
        EXPECT_EQ(second.size, (Size{8, 8}));
        EXPECT_EQ(second.pixels.origin.x, sharper ? 8 : 4);

        // Each pass needs a fresh scene, since the sprites of the pass before would still be on
        // screen at the same places.
        director().replaceScene(std::make_unique<Layer>());
        tick();
        director().scene()->add<Sprite>("a.png").setPosition({50, 50});
        director().scene()->add<Sprite>(second).setPosition({20, 20});
        EXPECT_EQ(seenAt(50, 50), sharper ? green : red);
        EXPECT_EQ(seenAt(20, 20), sharper ? green : red);
        // The sprite is 12 points high and spans 44 to 56, so 57 is just above it; at twice the
        // size it would reach 62.
        EXPECT_EQ(seenAt(50, 57), black) << "no larger in points";
    }
    EXPECT_THAT(assets().faulty(), testing::ElementsAre("sharp/cut.png"));
}

TEST_F(AssetsTest, APictureStoredAtFewerTexelsMeasuresWhatItsFileSaysAndIsDrawnAtThatSize) {
    // Only a text that is understood to its last character is heeded; otherwise the picture
    // measures its own 20 x 10. A part must lie inside its whole: 21 + 20 = 41 is past 40, and 11
    // + 10 = 21 is past 20.
    const std::vector<std::pair<std::string, Size>> cases{
        {"40x20", {40, 20}},
        {"40x", {20, 10}},
        {"40x20 ", {20, 10}},
        {"0x20", {20, 10}},
        {"x", {20, 10}},
        // Trimmed, but the part does not fit its whole, or its place is not two numbers.
        {"40x20+21+0", {20, 10}},
        {"40x20+0+11", {20, 10}},
        {"40x20+1", {20, 10}},
        {"40x20+1+-1", {20, 10}},
        {"40x20+1+1+", {20, 10}}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [text, measured] = cases[i];
        SCOPED_TRACE(text);
        const std::string name = "soft" + std::to_string(i) + ".png";
        writePicture(name, {20, 10, red});
        addText(name, "measured", text);
        const SpriteFrame soft = assets().picture(name);
        EXPECT_EQ(soft.size, measured);
        EXPECT_EQ(soft.pixels.size, (Size{20, 10})) << "drawn from its own texels";
    }
    writePicture("other.png", {20, 10, red});
    // The same text under another keyword changes nothing.
    addText("other.png", "Comment", "40x20");
    EXPECT_EQ(assets().picture("other.png").size, (Size{20, 10}));

    // At 40 x 20 points around 50, 50 the sprite spans 30 to 70 and 40 to 60. Drawn at its stored
    // 20 x 10 it would miss the first two points, which lie near opposite corners.
    scene->add<Sprite>("soft0.png").setPosition({50, 50});
    EXPECT_EQ(seenAt(31, 41), red);
    EXPECT_EQ(seenAt(68, 58), red);
    EXPECT_EQ(seenAt(50, 61), black);
    EXPECT_TRUE(assets().faulty().empty());
}

// A picture is sized from its file's start alone, the header and the builder's chunks before the pixels, and bodies
// are measured from that size. A start that is cut short or garbled must give no size, or the size of what is whole
// in it: here a 20 x 300 picture whose "measured" chunk says 40 x 600.
TEST_F(AssetsTest, APictureIsSizedOnlyFromTheWholeChunksAtTheStartOfItsFile) {
    constexpr std::size_t headerEnd = 8 + 8 + 13 + 4;
    const auto bigEndian = [](std::size_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // A chunk as a damaged file may hold it: its checksum is not read before the pixels.
    const auto chunk = [&](const std::string& type, const std::string& data, const std::string& checksum = "crc!") {
        return bigEndian(data.size()) + type + data + checksum;
    };
    // The s suffix keeps the zero byte that ends the keyword, where a plain literal would stop.
    // The chunk takes 4 + 4 + 15 + 4 = 27 bytes, so measuredEnd is 60.
    const std::string measured = chunk("tEXt", "measured\0"s + "40x600", "\0\0\0\0"s);
    const std::size_t measuredEnd = headerEnd + measured.size();
    using Change = std::function<void(std::string&)>;
    const auto cutTo = [](std::size_t length) -> Change { return [=](std::string& file) { file.resize(length); }; };
    // The returned change runs later, in the loop, so it holds copies: the string behind `other`
    // is a temporary that is gone by then.
    const auto inPlace = [&](const std::string& other) -> Change {
        return [=](std::string& file) { file.replace(headerEnd, measured.size(), other); };
    };
    // The width is at bytes 16 to 19 and the height at 20 to 23, so a cut to 23 bytes loses the
    // height's last byte. The sIZe chunk puts 5 x 5 in that very place, to catch a reader that
    // does not check the type. In "measured140x600" a 1 stands where the zero byte belongs, and
    // the keyword alone is followed by zeros that are its checksum, to catch a reader that looks
    // past the chunk's data.
    const struct {
        const char* what;
        Change change;
        Size size; ///< Empty where the picture has none.
    } files[] = {
        {"whole", [](std::string&) {}, {40, 600}},
        {"cut after the chunk", cutTo(measuredEnd), {40, 600}},
        {"cut inside the chunk's checksum", cutTo(measuredEnd - 1), {20, 300}},
        {"cut before the chunk's checksum", cutTo(measuredEnd - 4), {20, 300}},
        {"cut inside the chunk's text", cutTo(headerEnd + 9), {20, 300}},
        {"cut inside the header", cutTo(23), {}},
        {"a width of 0", [](std::string& file) { file.replace(16, 4, 4, '\0'); }, {}},
        {"a chunk before the header",
         [&](std::string& file) { file.insert(8, chunk("sIZe", "\0\0\0\5\0\0\0\5"s)); },
         {}},
        {"no zero byte after the keyword", inPlace(chunk("tEXt", "measured140x600")), {20, 300}},
        {"the keyword alone", inPlace(chunk("tEXt", "measured", "\0\0\0\0"s)), {20, 300}},
    };
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const std::string name = "p" + std::to_string(i) + ".png";
        writePicture(name, {20, 300, red});
        std::string bytes;
        {
            std::ifstream in(folder / name, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The chunk goes in before the change is made, because the offsets in the changes count on
        // a file that holds it.
        bytes.insert(headerEnd, measured);
        files[i].change(bytes);
        std::ofstream(folder / name, std::ios::binary) << bytes;
        EXPECT_EQ(assets().picture(name).size, files[i].size) << files[i].what;
    }
}

// Only a picture stored with a palette is read into one: any other would be brought down to 256 colours.
TEST_F(AssetsTest, APictureInFullColourKeepsEveryColour) {
    // 16 x 32 pixels with a colour each are 512 colours, twice what a palette holds. The factors
    // stay within a byte: 16 * 15 = 240 and 8 * 31 = 248.
    Image colours(16, 32);
    for (int y = 0; y < colours.height; ++y)
        for (int x = 0; x < colours.width; ++x)
            colours.at(x, y) = {static_cast<std::uint8_t>(16 * x), static_cast<std::uint8_t>(8 * y), 77, 255};
    ASSERT_TRUE(savePng(colours, folder / "colours.png"));
    const Image read = loadPng(folder / "colours.png", Palette::Keep);
    EXPECT_FALSE(read.isPaletted());
    EXPECT_EQ(read.pixels, colours.pixels);
}

// Larger sides are taken for a damaged header, on which a decoder would set aside memory for pixels that are not there.
TEST_F(AssetsTest, APictureOfUpTo8192PixelsASideIsReadAndNoLargerOne) {
    for (const int side : {8192, 8193}) {
        const std::string name = std::to_string(side) + ".png";
        // One row is enough to try the limit on the width and keeps the picture small. Both ways
        // in are checked: for the wider one picture() gives an empty size and loadPng() an image
        // of width 0.
        ASSERT_TRUE(savePng(Image(side, 1, red), folder / name));
        const bool read = side == 8192;
        EXPECT_EQ(assets().picture(name).size, read ? (Size{8192, 1}) : Size{}) << side;
        EXPECT_EQ(loadPng(folder / name).width, read ? 8192 : 0) << side;
    }
}

TEST_F(AssetsTest, APictureStoredTrimmedIsDrawnWhereItsWholeWouldBe) {
    // Whole, 40 x 20 pixels, of which 20 x 10 at 16, 2 are stored; the sharper copy has twice the pixels.
    writePicture("fit/t.png", {20, 10, red});
    // The place counts from the left and the top of the whole. In the scene below the stored part
    // therefore starts at 30 + 16 = 46 across, and its upper edge is at 60 - 2 = 58.
    addText("fit/t.png", "measured", "40x20+16+2");
    writePicture("sharp/t.png", {40, 20, green});
    addText("sharp/t.png", "measured", "80x40+32+4");
    assets().setSearchOrder({"fit"});
    for (const bool sharper : {false, true}) {
        SCOPED_TRACE(sharper);
        assets().setSharperFolder(sharper ? "sharp" : "");
        const SpriteFrame trimmed = assets().picture("t.png");
        EXPECT_EQ(trimmed.size, (Size{40, 20}));
        // This is the size of the whole in pixels, though fewer are stored; kept.size below is
        // that of the stored part. Both double with the sharper copy, while the size in points
        // stays.
        EXPECT_EQ(trimmed.pixels.size, sharper ? (Size{80, 40}) : (Size{40, 20}));
        EXPECT_EQ(trimmed.kept.size, sharper ? (Size{40, 20}) : (Size{20, 10}));

        director().replaceScene(std::make_unique<Layer>());
        tick();
        // The whole spans 30 to 70 across and 40 to 60 up, so the stored part 46 to 66 and 48 to 58.
        director().scene()->add<Sprite>("t.png").setPosition({50, 50});
        const Pixel stored = sharper ? green : red;
        EXPECT_EQ(seenAt(46, 57), stored);
        EXPECT_EQ(seenAt(65, 48), stored);
        for (const auto& [x, y] : {std::pair{45, 52}, {66, 52}, {50, 58}, {50, 47}})
            EXPECT_EQ(seenAt(x, y), black) << x << ", " << y;
    }
    EXPECT_TRUE(assets().faulty().empty());
}

// Tiles laid out for a picture of another size would hide what it shows, or show what it hides: they are not heeded,
// and the picture is drawn whole.
TEST_F(AssetsTest, AShapeLaidOutForAnotherSizeIsNotHeeded) {
    writePicture("right.png", {64, 48, red});
    ASSERT_TRUE(savePng(Image(64, 48, red), folder / "wrong.png"));
    addPngText(folder / "wrong.png", "shape", shapeText(shapesOf(Image(48, 48, red))));
    // The first check shows that shapes are read at all, so the empty list of the other picture
    // comes from the mismatch: it is 64 wide and its shape was made for a width of 48.
    EXPECT_FALSE(assets().picture("right.png").texture->shapes.empty());
    EXPECT_TRUE(assets().picture("wrong.png").texture->shapes.empty());
}

// A 100 x 60 picture has 7 x 4 tiles, 4 x 2 halved once, and is drawn whole halved twice. Its chunks here say that
// nothing shows, so a chunk that was heeded leaves the picture out, and one passed over has it drawn whole.
TEST_F(AssetsTest, AShapeChunkThatDoesNotFitItsPictureIsPassedOverInOneLineAndThePictureDrawnWhole) {
    // Eight numbers give the outline, and here the first range runs from 1 down to 0, so it holds
    // nothing. For the whole picture they are 0 100 0 60, its sides, and 0 160 -60 100, the ranges
    // of x + y and x - y across it.
    const std::string nothing = "1 0 0 0 0 0 0 0 ";
    // After the outline come columns, rows and runs of tiles: 28e covers all 7 * 4 tiles in one
    // run. The third line, for the picture halved twice, has no tiles.
    const std::string sound = nothing + "7 4 28e\n" + nothing + "4 2 8e\n" + nothing + "0 0 ";
    // The three sound lines and the 37 added by the loop make forty.
    std::string fortyLines = sound;
    for (int line = 3; line < 40; ++line)
        fortyLines += "\n" + nothing + "0 0 ";
    // Where they can, the numbers agree with each other, so that one thing alone is wrong: 8 4 32e
    // fills its grid, but the grid is a column too wide, while 20e9p makes 29 tiles where there
    // are 28. 65536 * 32768 is 2147483648, one more than a signed 32-bit number holds.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"ten thousand million tiles", nothing + "100000 100000 10000000000e\n" + nothing + "4 2 8e"},
        {"two to the 31st tiles", nothing + "65536 32768 2147483648e"},
        {"a column too many", nothing + "8 4 32e"},
        {"a run past the tiles left", nothing + "7 4 20e9p\n" + nothing + "4 2 8e"},
        {"a run of ten thousand million", nothing + "7 4 10000000000e"},
        {"the halved tiles first", nothing + "4 2 8e\n" + nothing + "7 4 28e"},
        {"a line for a third halving", sound + "\n" + nothing + "0 0 "},
        {"forty lines", fortyLines},
        {"an outline that is no number", "nan 100 0 60 0 160 -60 100 7 4 28e"},
        {"a diagonal that is no number", "0 100 0 60 nan 160 -60 100 7 4 28e"},
        {"an outline past the picture", "0 200 0 60 0 260 -60 200 7 4 28e"},
        {"an outline half a pixel past the picture", "0 100.5 0 60 0 160 -60 100 7 4 28e"},
        {"an outline half a pixel before it", "-0.5 100 0 60 0 160 -60 100 7 4 28e"},
        {"an outline of no width", "50 50 0 60 0 160 -60 100 7 4 28e"},
        {"a row too many", nothing + "7 5 35e"},
        {"a run of no tiles", nothing + "7 4 0e28e"},
        {"two lines run together", nothing + "7 4 28e" + nothing + "4 2 8e"},
        {"no shape at all", "the sky, mostly"}};
    testing::internal::CaptureStderr();
    // Each picture gets a scene of its own: all are red and stand at the same place, so a sprite
    // left from the call before would hide that this one is not drawn.
    const auto drawn = [&](const std::string& name, const std::string& chunk) {
        writePicture(name, {100, 60, red});
        addText(name, "shape", chunk);
        director().replaceScene(std::make_unique<Layer>());
        tick();
        director().scene()->add<Sprite>(name).setPosition({50, 50});
        return seenAt(50, 50) == red;
    };
    EXPECT_FALSE(drawn("sound.png", sound)) << "a chunk that fits is heeded";
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(drawn("damaged" + std::to_string(i) + ".png", damaged[i].second)) << damaged[i].first;
    const std::string said = testing::internal::GetCapturedStderr();

    std::istringstream lines(said);
    std::vector<std::string> expected, got;
    for (std::size_t i = 0; i < damaged.size(); ++i)
        expected.push_back(quotedName((folder / ("damaged" + std::to_string(i) + ".png")).string()) +
                           ": its shape chunk is damaged or does not fit its 100x60 pixels, so it is drawn whole");
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    // The order of the lines does not matter but their number does: one for each damaged picture
    // and none for the sound one.
    EXPECT_THAT(got, testing::UnorderedElementsAreArray(expected));
    EXPECT_TRUE(assets().faulty().empty()) << "the pictures themselves are sound";
}

// Each level of nesting costs a reader some stack, so a list that nests deeper than any of ours could is taken for
// damage. Ours nest four deep; 32 levels are still read, and tags in a comment or in character data nest nothing.
TEST_F(AssetsTest, AFrameListNestedUpTo32DeepIsReadAndADeeperOneIsBroken) {
    writePicture("s.png", {4, 4, white});
    // These forty tags are never closed. Counted as elements they would pass the limit of 32, so a
    // list that holds them is read only if comments and character data are skipped.
    std::string tags;
    for (int i = 0; i < 40; ++i)
        tags += "<a>";
    // In the list with the attribute, a count that took the /> inside the quotes for the end of an
    // empty element would fall one short and let 33 levels pass as 32. Likewise true and false
    // must close the level they open, or a list of 32 would be refused.
    const struct {
        const char* what;
        int depth;
        std::string plist = "<plist>";
        std::string note;
    } lists[] = {
        {"32 deep", 32},
        {"33 deep", 33},
        {"32 deep with tags in a comment", 32, "<plist>", "<!-- " + tags + " -->"},
        {"32 deep with tags in character data", 32, "<plist>",
         "<key>note</key><string><![CDATA[" + tags + "]]></string>"},
        {"33 deep, opened with an attribute that holds the end of an empty tag", 33, "<plist version=\"/>\">"},
        {"32 deep beside empty elements", 32, "<plist>", "<key>a</key><true/><key>b</key><false/>"},
    };
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        const auto& list = lists[i];
        const std::string name = std::to_string(i) + ".plist";
        // A depth of 32 takes 30 arrays, one inside the other: all the opening tags come first,
        // then all the closing ones.
        std::string padding; // in the list and its dictionary, which make two levels
        for (const char* tag : {"<array>", "</array>"})
            for (int level = 2; level < list.depth; ++level)
                padding += tag;
        // The frame's name carries the list's, so findFrame() cannot be answered by a frame of a
        // list loaded earlier.
        writeFile(name, list.plist + "<dict><key>texture</key><string>s.png</string><key>frames</key><dict><key>" +
                            name +
                            "-1.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                            "<key>width</key><integer>4</integer><key>height</key><integer>4</integer></dict></dict>" +
                            list.note + "<key>padding</key>" + padding + "</dict></plist>");
        assets().loadSheet(name);
        const bool read = list.depth == 32;
        EXPECT_EQ(assets().faulty().contains(name), !read) << list.what;
        EXPECT_EQ(assets().findFrame(name + "-1.png").has_value(), read) << list.what;
    }
}

// A sheet's frames are rectangles that a renderer cuts from its picture: one that is no rectangle breaks the sheet,
// which is reported, rather than having a frame drawn from wherever its numbers point.
TEST_F(AssetsTest, ASheetWithAFrameThatIsNoRectangleIsBroken) {
    writePicture("s.png", {8, 8, white});
    // Gives true only if the sheet is not counted as faulty and its frame can be found. For a
    // broken sheet either sign is enough to give false.
    const auto sheet = [&](const std::string& name, const std::string& frame) {
        writeFile(name, "<plist><dict><key>texture</key><string>s.png</string><key>frames</key><dict><key>" + name +
                            "-1.png</key><dict>" + frame + "</dict></dict></dict></plist>");
        assets().loadSheet(name);
        return !assets().faulty().contains(name) && assets().findFrame(name + "-1.png").has_value();
    };
    const auto entry = [](const char* key, const char* value) {
        return std::string("<key>") + key + "</key><real>" + value + "</real>";
    };
    // Only x and the width vary, on a picture 8 pixels wide: 5 + 4 = 9 is one pixel past its edge.
    const auto at = [&](const char* x, const char* width) {
        return entry("x", x) + entry("y", "0") + entry("width", width) + entry("height", "4");
    };
    // The frame keeps 4 pixels across, so a whole 6 wide can hold it and one 3 wide cannot.
    const auto trimmed = [&](const char* offsetX, const char* sourceWidth) {
        return at("0", "4") + entry("offsetX", offsetX) + entry("offsetY", "0") + entry("sourceWidth", sourceWidth) +
               entry("sourceHeight", "4");
    };
    // Both kinds of frame have to be accepted when they are sound, or the refusals below might
    // come from the way these lists are written.
    ASSERT_TRUE(sheet("sound.plist", at("0", "4")));
    ASSERT_TRUE(sheet("trimmed.plist", trimmed("-1", "6")));
    const std::pair<const char*, std::string> broken[] = {
        {"left of the picture", at("-1", "4")},
        {"a pixel past its right edge", at("5", "4")},
        {"of no width", at("0", "0")},
        {"trimmed from a whole that is no number", trimmed("nan", "6")},
        {"trimmed from a whole narrower than what it keeps", trimmed("0", "3")},
    };
    for (std::size_t i = 0; i < std::size(broken); ++i)
        EXPECT_FALSE(sheet("broken" + std::to_string(i) + ".plist", broken[i].second)) << broken[i].first;
}

TEST_F(AssetsTest, BrokenAssetsAreCountedAndDrawNothingAndEachIsReportedInOneLineOfOurs) {
    testing::internal::CaptureStderr();
    writePicture("cut.png", {64, 64, red});
    writePicture("garbled.png", {64, 64, red});
    {
        // The block closes the stream, so the changed byte is in the file before the picture is
        // loaded.
        std::fstream garbled(folder / "garbled.png", std::ios::in | std::ios::out | std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(garbled), {}};
        // The type takes 4 bytes, so this is byte 4 of the compressed data, past its two-byte zlib
        // header. The picture's own header stays whole, and the fault shows only when the pixels
        // are read. The iterators above read straight from the buffer and set no end-of-file state
        // that would make seekp() fail.
        garbled.seekp(static_cast<std::streamoff>(bytes.find("IDAT") + 8));
        garbled.put('\x55');
    }
    // Fifty bytes keep the 33 of signature and header, so the picture still states its size but
    // lacks its pixels.
    std::filesystem::resize_file(folder / "cut.png", 50);
    std::filesystem::copy_file(std::filesystem::path(RESOURCES_DIR) / "small/darkspace.png", folder / "paletted.png");
    {
        std::fstream garbled(folder / "paletted.png", std::ios::in | std::ios::out | std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(garbled), {}};
        // Byte 25 is the header's colour type, where 3 means a palette. With any other type this
        // picture would only repeat the case of garbled.png.
        ASSERT_EQ(bytes[25], 3) << "the builder keeps its palette";
        garbled.seekp(static_cast<std::streamoff>(bytes.find("IDAT") + 8));
        garbled.put('\x55');
    }
    writeFile("text.png", "this is no picture, whatever its name says");
    writeFile("cut.plist", "<plist><dict><key>texture</key><str");
    // This list is well formed, so it is its contents that the particle system refuses, not its
    // syntax.
    writeFile("wrong.plist", "<plist><dict><key>space</key><true/></dict></plist>");
    writeFile("empty.ttf", "");
    std::filesystem::copy_file(std::filesystem::path(RESOURCES_DIR) / "SpaceRanger.ttf", folder / "cut.ttf");
    std::filesystem::resize_file(folder / "cut.ttf", std::filesystem::file_size(folder / "cut.ttf") / 2);
    writeSheet("large", 4);
    // Blanks after the closing tag are allowed in XML, so these 4 MiB leave the list well formed
    // and only its length can have it refused.
    std::ofstream(folder / "large.plist", std::ios::app) << std::string(4 << 20, ' '); // sound, but no list of ours
    // writeSheet() writes an 8 x 4 picture that matches its frames, so the smaller picture has to
    // be written after it. Here the second frame ends at 4 + 4 = 8 in a picture 4 wide; in the
    // next sheet frames 4 high meet a picture 2 high.
    writeSheet("outside", 4);
    writePicture("outside.png", {4, 4, white}); // the second frame lies beside it
    writeSheet("below", 4);
    writePicture("below.png", {8, 2, white}); // both frames reach below it
    std::string deep = "<plist>";             // each level of nesting costs a reader some stack
    for (const char* tag : {"<array>", "</array>"})
        for (int level = 0; level < 50000; ++level)
            deep += tag;
    writeFile("deep.plist", deep + "</plist>");

    for (const char* picture : {"cut.png", "garbled.png", "paletted.png", "text.png", "absent.png"})
        scene->add<Sprite>(picture);
    assets().loadSheet("cut.plist");
    assets().loadSheet("deep.plist");
    assets().loadSheet("large.plist");
    assets().loadSheet("outside.plist");
    assets().loadSheet("below.plist");
    scene->add<ParticleSystem>("wrong.plist");
    scene->add<Label>("Text", TextStyle{"empty"});
    scene->add<Label>("Text", TextStyle{"cut"});
    EXPECT_EQ(audio().playEffect("absent.ogg"), 0u);

    EXPECT_EQ(seenAt(1, 1), black);
    EXPECT_THAT(assets().faulty(),
                testing::UnorderedElementsAre("cut.png", "garbled.png", "paletted.png", "text.png", "absent.png",
                                              "cut.plist", "large.plist", "deep.plist", "outside.plist", "below.plist",
                                              "wrong.plist", "empty.ttf", "cut.ttf", "absent.ogg"));
    std::string expected;
    for (const std::string& name : assets().faulty())
        expected += "missing or broken asset: " + quotedName(name) + "\n";
    std::string said = testing::internal::GetCapturedStderr();
    std::istringstream lines(said);
    std::vector<std::string> sorted;
    for (std::string line; std::getline(lines, line);)
        sorted.push_back(line + "\n");
    // The lines were written in the order of loading, while faulty() gives its names in sorted
    // order, so they are sorted before the two are compared. Comparing the whole text also shows
    // that no name is reported twice and that no library adds a line of its own.
    std::ranges::sort(sorted);
    EXPECT_EQ(std::accumulate(sorted.begin(), sorted.end(), std::string()), expected);
}

} // namespace
} // namespace engine
