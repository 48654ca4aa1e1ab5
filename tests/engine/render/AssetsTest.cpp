#include "engine/render/RenderFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class AssetsTest : public RenderFixture {
protected:
    /// A sheet with the square frames "1.png" and "2.png", in `subfolder` ("" or "name/").
    void writeSheet(const std::string& stem, int side, const std::string& subfolder = "", Pixel colour = white) {
        writePicture(subfolder + stem + ".png", {2 * side, side, colour});
        const auto entry = [](const std::string& key, int value) {
            return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
        };
        std::string frames;
        for (const int i : {0, 1})
            frames += "<key>" + std::to_string(i + 1) + ".png</key><dict>" + entry("x", i * side) + entry("y", 0) +
                      entry("width", side) + entry("height", side) + "</dict>";
        writeFile(subfolder + stem + ".plist", "<plist><dict><key>texture</key><string>" + stem +
                                                   ".png</string><key>frames</key><dict>" + frames +
                                                   "</dict></dict></plist>");
    }
};

TEST_F(AssetsTest, SizesFollowSearchOrderAndContentScaleWithoutReadingFilesAgain) {
    writePicture("a.png", {10, 10});
    writePicture("fine/a.png", {40, 20});
    EXPECT_EQ(assets().picture("a.png").size, (Size{10, 10}));
    assets().setSearchOrder({"absent", "fine"});
    EXPECT_EQ(assets().picture("a.png").size, (Size{40, 20}));

    std::filesystem::remove_all(folder);
    view().setContentScale(2);
    assets().purge();
    EXPECT_EQ(assets().picture("a.png").size, (Size{20, 10}));
    EXPECT_TRUE(assets().faulty().empty());
}

TEST_F(AssetsTest, ASheetLoadsAgainOnceAFrameOfItWasReplacedOrRemoved) {
    writeSheet("small", 4);
    writeSheet("large", 8);
    for (const auto& [sheet, side] : {std::pair{"small.plist", 4}, {"large.plist", 8}, {"small.plist", 4}}) {
        assets().loadSheet(sheet);
        EXPECT_EQ(assets().frame("2.png").size.width, side);
    }
    assets().removeFrame("1.png");
    EXPECT_FALSE(assets().findFrame("1.png"));
    EXPECT_EQ(assets().animation("small.plist", "%d.png", 3, 0.1f).frames.size(), 2u);
    EXPECT_TRUE(assets().faulty().empty());
    EXPECT_FALSE(assets().picture("1.png").texture) << "frames are not files";
}

TEST_F(AssetsTest, SharperPicturesAreDrawnAtTheSizesThatTheSearchOrderMeasures) {
    writePicture("fit/a.png", {10, 6, red});
    writePicture("sharp/a.png", {20, 12, green});
    writePicture("fit/lacking.png", {6, 6, blue});
    writePicture("fit/cut.png", {6, 6, blue});
    writePicture("sharp/cut.png", {12, 12, green});
    std::filesystem::resize_file(folder / "sharp/cut.png", 20);
    writeSheet("s", 4, "fit/", red);
    writeSheet("s", 8, "sharp/", green);
    assets().setSearchOrder({"fit"});
    view().setContentScale(0.5f);

    for (const bool sharper : {true, false}) {
        SCOPED_TRACE(sharper);
        assets().setSharperFolder(sharper ? "sharp" : "");
        const SpriteFrame a = assets().picture("a.png");
        EXPECT_EQ(a.size, (Size{20, 12}));
        EXPECT_EQ(a.pixels.size, sharper ? (Size{20, 12}) : (Size{10, 6}));
        for (const char* fallback : {"lacking.png", "cut.png"}) {
            EXPECT_EQ(assets().picture(fallback).size, (Size{12, 12}));
            EXPECT_EQ(assets().picture(fallback).pixels.size, (Size{6, 6})) << "drawn from the search order";
        }
        assets().loadSheet("s.plist");
        const SpriteFrame second = assets().frame("2.png");
        EXPECT_EQ(second.size, (Size{8, 8}));
        EXPECT_EQ(second.pixels.origin.x, sharper ? 8 : 4);

        director().replaceScene(std::make_unique<Layer>());
        tick();
        director().scene()->add<Sprite>("a.png").setPosition({50, 50});
        director().scene()->add<Sprite>(second).setPosition({20, 20});
        EXPECT_EQ(seenAt(50, 50), sharper ? green : red);
        EXPECT_EQ(seenAt(20, 20), sharper ? green : red);
        EXPECT_EQ(seenAt(50, 57), black) << "no larger in points";
    }
    EXPECT_THAT(assets().faulty(), testing::ElementsAre("sharp/cut.png"));
}

TEST_F(AssetsTest, BrokenAssetsAreCountedAndDrawNothing) {
    writePicture("cut.png", {64, 64, red});
    std::filesystem::resize_file(folder / "cut.png", 50);
    writeFile("text.png", "this is no picture, whatever its name says");
    writeFile("cut.plist", "<plist><dict><key>texture</key><str");
    writeFile("wrong.plist", "<plist><dict><key>space</key><true/></dict></plist>");
    writeFile("empty.ttf", "");

    for (const char* picture : {"cut.png", "text.png", "absent.png"})
        scene->add<Sprite>(picture);
    assets().loadSheet("cut.plist");
    scene->add<ParticleSystem>("wrong.plist");
    scene->add<Label>("Text", TextStyle{"empty"});
    EXPECT_EQ(audio().playEffect("absent.ogg"), 0u);

    EXPECT_EQ(seenAt(1, 1), black);
    EXPECT_THAT(assets().faulty(), testing::UnorderedElementsAre("cut.png", "text.png", "absent.png", "cut.plist",
                                                                 "wrong.plist", "empty.ttf", "absent.ogg"));
}

} // namespace
} // namespace engine
