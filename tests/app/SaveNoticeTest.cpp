// The notice that the save could not be written: shown once for each run of failures on whatever screen is up, and
// readable across the top of every phone's screen.

#include "app/Keys.h"
#include "engine/scene/Label.h"
#include "screens/MainScreen.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SaveNoticeTest : public GameTest {
protected:
    static Node& notice() { return *director().overlay(); }

    static std::vector<std::string> linesShown() {
        std::vector<std::string> lines;
        if (notice().isShown())
            for (const Label* line : sim::findAll<Label>(notice()))
                lines.push_back(line->text());
        return lines;
    }

    const TemporaryFolder temporary;
    const fs::path inTheWay = temporary.path() / "in the way";
    const fs::path save = inTheWay / "save";
};

TEST_F(SaveNoticeTest, EachRunOfFailuresToSaveIsShownOnceOnWhateverScreenIsUp) {
    // A file where the save's folder should be fails the first launch's flush, before there is any screen.
    std::ofstream(inTheWay) << "not a folder";
    restart({320, 480}, save);
    ASSERT_NE(director().overlay(), nullptr);
    open<MainScreen>();
    tick();
    EXPECT_THAT(linesShown(), testing::UnorderedElementsAre("Progress could not be saved",
                                                            '"' + save.string() +
                                                                "\": Not a directory. Move away the file that "
                                                                "stands in the way of the folder."));
    const Rect screen = view().visibleArea();
    const Rect plate = notice().boundingBox();
    EXPECT_TRUE(screen.contains(plate.origin) && screen.contains(plate.topRight()));
    // Within the plate's glass, which ends 30 points inside the picture, and not written over one another.
    const Rect glass{{30, 30}, {notice().width() - 60, notice().height() - 60}};
    std::vector<Rect> texts;
    for (const Label* text : sim::findAll<Label>(notice())) {
        texts.push_back(text->boundingBox());
        EXPECT_TRUE(glass.contains(texts.back().origin) && glass.contains(texts.back().topRight())) << text->text();
    }
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_FALSE(texts[0].intersects(texts[1]));

    open<MainScreen>();
    wait(2);
    EXPECT_FALSE(linesShown().empty()) << "gone with the screen";
    wait(4);
    EXPECT_THAT(linesShown(), testing::IsEmpty()) << "it stands over play for too long";

    settings().setInt(keys::coins, 5);
    EXPECT_FALSE(settings().flush());
    tick();
    EXPECT_THAT(linesShown(), testing::IsEmpty()) << "the same failure again";

    fs::remove(inTheWay);
    EXPECT_TRUE(settings().flush());
    fs::remove(save / "settings.json");
    fs::create_directories(save / "settings.json" / "in it");
    settings().setInt(keys::coins, 6);
    EXPECT_FALSE(settings().flush());
    tick();
    EXPECT_THAT(linesShown(), testing::Contains(HasSubstr(": Is a directory. Move away the folder")));
    restart();
}

// It stands over the top of the screen from edge to edge, so that nothing of what lies there shows at its ends, on the
// tall phone too, whose pictures come out smaller than on the other sets; and both lines lie within its plate.
TEST_F(SaveNoticeTest, ThePlateSpansTheScreenAndHoldsBothLinesOnEveryFrame) {
    std::ofstream(inTheWay) << "not a folder";
    for (const Size frame : {Size{960, 1440}, Size{640, 1136}, Size{768, 1024}, Size{320, 480}}) {
        SCOPED_TRACE(frame.height);
        restart(frame, save);
        open<MainScreen>();
        tick();
        ASSERT_EQ(linesShown().size(), 2u);
        const Rect screen = view().visibleArea();
        const Sprite& plate = *sim::findAll<Sprite>(notice()).at(0);
        const Rect drawn = plate.toScene().bounds({{}, plate.size()});
        EXPECT_NEAR(drawn.left(), screen.left(), 1);
        EXPECT_NEAR(drawn.right(), screen.right(), 1);
        for (const Label* line : sim::findAll<Label>(notice())) {
            const Rect box = line->toScene().bounds({{}, line->size()});
            EXPECT_TRUE(drawn.contains(box.origin) && drawn.contains(box.topRight())) << line->text();
        }
    }
    restart();
}

} // namespace
} // namespace game
