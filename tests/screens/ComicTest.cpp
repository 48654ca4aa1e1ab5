#include "screens/MainScreen.h"
#include "screens/comic/ComicScene.h"
#include "screens/comic/Panels.h"
#include "support/GameTest.h"

namespace game {
namespace {

using ComicTest = GameTest;

TEST_F(ComicTest, TellsTheWholeStoryAndEndsWithItsLastRowsInView) {
    for (const Size frame : {Size{960, 1440}, Size{320, 480}}) {
        restart(frame);
        open<ComicScene>();
        wait(ComicScene::waitSeconds + 19);

        std::map<std::string, int> heard;
        for (const std::string& effect : playedEffects)
            ++heard[effect];
        const std::map<std::string, int> story{{"opensound.ogg", 1},
                                               {"comicSwoosh.ogg", 8},
                                               {"alienspeech.ogg", 2},
                                               {"lasershoot.ogg", 5},
                                               {"shipExplosion.ogg", 1}};
        EXPECT_EQ(heard, story);
        EXPECT_FLOAT_EQ(audio().musicVolume(), 0.2f);

        for (const Node* panel : std::initializer_list<Node*>{find<comic7>(), find<comic8>()}) {
            const Rect box = panel->toScene().bounds({{}, panel->size()});
            EXPECT_NEAR(box.left(), 30, 1);
            EXPECT_GE(box.bottom(), 185) << "covers the OK button";
            EXPECT_LE(box.top(), 1441);
        }
    }
}

TEST_F(ComicTest, SkyLiesBehindTheStripWhereverItScrolls) {
    for (const Size frame : {Size{960, 1440}, Size{640, 1136}, Size{320, 480}}) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        open<ComicScene>();
        std::vector<const Texture*> skies;
        for (const char* picture : {"comic_background.png", "comic_background_2.png", "comic_background_3.png"})
            skies.push_back(assets().picture(picture).texture);
        wait(ComicScene::waitSeconds);
        for (float seconds = 0; seconds < 19; seconds += 1.5f) {
            wait(1.5f);
            const Rect visible = view().visibleArea();
            for (float y = visible.bottom(); y <= visible.top(); y += 40) {
                const Vec2 point{visible.centre().x, y};
                EXPECT_TRUE(
                    std::ranges::any_of(findAll<Sprite>(),
                                        [&](const Sprite* sprite) {
                                            return std::ranges::count(skies, sprite->frame().texture) > 0 &&
                                                   sprite->toScene().bounds({{}, sprite->size()}).contains(point);
                                        }))
                    << seconds << "s, at " << y;
            }
        }
    }
}

TEST_F(ComicTest, OkLeadsToTheTitleAtAnyMomentAndPutsTheViewBack) {
    for (const float seconds : {0.05f, 7.5f, 20.0f}) {
        restart({640, 1136});
        const float left = view().visibleArea().left();
        open<ComicScene>();
        wait(ComicScene::waitSeconds + seconds);
        EXPECT_EQ(view().visibleArea().left(), 0);

        input().tap({100, 100});
        EXPECT_TRUE(find<MainScreen>()) << seconds;
        EXPECT_EQ(view().visibleArea().left(), left);
    }
}

} // namespace
} // namespace game
