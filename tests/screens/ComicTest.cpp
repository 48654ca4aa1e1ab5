// The opening comic: it tells the whole story with its last rows in view, keeps its aliens in their frames and its sky
// behind the strip, and OK leads to the title at any moment.

#include "screens/MainScreen.h"
#include "screens/comic/ComicScene.h"
#include "screens/comic/Panels.h"
#include "support/GameTest.h"

#include "engine/render/Texture.h"

#include <cmath>

namespace game {
namespace {

using ComicTest = GameTest;

/// Where a sprite's picture shows, in the coordinates of its panel: the box round the texels that are not clear.
Rect shownIn(const Node& panel, const Sprite& sprite) {
    const SpriteFrame& frame = sprite.frame();
    const Image image = frame.texture->decode().expanded(); // a picture may keep its palette
    // Starting from the infinities lets the first texel that counts set all four edges. A picture
    // without one would leave them infinite, so the result is only of use for a sprite that shows
    // something.
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    // Units of the sprite per texel, taken from the width and used for the height too: a frame 100
    // wide cut from 200 texels gives 0.5.
    const float scale = frame.size.width / frame.pixels.size.width;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a > 64) {
                // Texels of a trimmed picture lie where its frame says, and y points down in them.
                const float across = (static_cast<float>(x) - frame.pixels.origin.x) * scale;
                const float up = frame.size.height - (static_cast<float>(y) - frame.pixels.origin.y) * scale;
                // A texel is a square, not a point: `across` is its left edge and `up` its top
                // edge. With a scale of 0.5, a frame 50 high and no trimming, texel (10, 4) covers
                // 5 to 5.5 across and 47.5 to 48 up.
                left = std::min(left, across), right = std::max(right, across + scale);
                bottom = std::min(bottom, up - scale), top = std::max(top, up);
            }
    const Rect inSprite{{left, bottom}, {right - left, top - bottom}};
    // Goes from the sprite up to the scene and back down into the panel, so wherever the panel
    // itself has moved cancels out and the box can be held against the panel's own width and
    // height.
    return (panel.toScene().inverse() * sprite.toScene()).bounds(inSprite);
}

TEST_F(ComicTest, TellsTheWholeStoryAndEndsWithItsLastRowsInView) {
    // Both sizes have the proportions 2:3, so the same limits in scene coordinates serve for each.
    for (const Size frame : {Size{960, 1440}, Size{320, 480}}) {
        restart(frame);
        open<ComicScene>();
        wait(ComicScene::waitSeconds + 19);

        std::map<std::string, int> heard;
        for (const std::string& effect : playedEffects)
            ++heard[effect];
        // The maps are compared whole, so an effect that is missing, repeated or not listed here
        // fails alike: 17 sounds in all, of five kinds.
        const std::map<std::string, int> story{{"opensound.ogg", 1},
                                               {"comicSwoosh.ogg", 8},
                                               {"alienspeech.ogg", 2},
                                               {"lasershoot.ogg", 5},
                                               {"shipExplosion.ogg", 1}};
        EXPECT_EQ(heard, story);
        EXPECT_FLOAT_EQ(audio().musicVolume(), 0.2f);

        // The list names its element type because the two panels are of different classes, from
        // which none could be deduced.
        for (const Node* panel : std::initializer_list<Node*>{find<comic7>(), find<comic8>()}) {
            const Rect box = panel->toScene().bounds({{}, panel->size()});
            EXPECT_NEAR(box.left(), 30, 1);
            EXPECT_GE(box.bottom(), 185) << "covers the OK button";
            EXPECT_LE(box.top(), 1441);
        }
    }
}

TEST_F(ComicTest, AliensComeToRestInsideTheirPanelsFrames) {
    constexpr float border = 16; // the paper rim and its outline
    open<ComicScene>();
    wait(ComicScene::waitSeconds + 8);
    for (const Node* panel : std::initializer_list<const Node*>{find<comic3>(), find<comic4>()}) {
        int aliens = 0;
        for (const auto& child : panel->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            // Panels hold other children as well, so aliens are told by their texture's name. The
            // text must match the spelling of the picture files, and it serves for both panels.
            if (!sprite || sprite->frame().texture->name.find("comic_3_alian") == std::string::npos)
                continue;
            ++aliens;
            // Measured by the visible texels rather than the sprite's size, so that a clear margin
            // may overlap the border without failing.
            const Rect shown = shownIn(*panel, *sprite);
            SCOPED_TRACE(sprite->frame().texture->name);
            EXPECT_GE(shown.left(), border);
            EXPECT_LE(shown.right(), panel->width() - border);
            EXPECT_GE(shown.bottom(), border);
            EXPECT_LE(shown.top(), panel->height() - border);
        }
        // Without this count the test would pass if no child matched the name and nothing had been
        // measured.
        EXPECT_EQ(aliens, panel == find<comic3>() ? 4 : 1);
    }
}

TEST_F(ComicTest, SkyLiesBehindTheStripWhereverItScrolls) {
    for (const Size frame : {Size{960, 1440}, Size{640, 1136}, Size{320, 480}}) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        open<ComicScene>();
        std::vector<const Texture*> skies;
        // Looked up again after each restart, since textures do not outlive the engine and the
        // sprites are matched by texture pointer.
        for (const char* picture : {"comic_background.png", "comic_background_2.png", "comic_background_3.png"})
            skies.push_back(assets().picture(picture).texture);
        wait(ComicScene::waitSeconds);
        // Thirteen rounds, each waiting before it looks, so the sky is checked from 1.5 s to 19.5
        // s after the opening wait.
        for (float seconds = 0; seconds < 19; seconds += 1.5f) {
            wait(1.5f);
            // Read anew in each round because the view scrolls. The points climb its centre line
            // in steps of 40 units, so a gap lower than that can fall between two of them.
            const Rect visible = view().visibleArea();
            for (float y = visible.bottom(); y <= visible.top(); y += 40) {
                const Vec2 point{visible.centre().x, y};
                EXPECT_TRUE(
                    std::ranges::any_of(findAll<Sprite>(),
                                        [&](const Sprite* sprite) {
                                            // One sky picture over the point is enough, whichever
                                            // of the three it is, so they may overlap or take over
                                            // from one another.
                                            return std::ranges::count(skies, sprite->frame().texture) > 0 &&
                                                   sprite->toScene().bounds({{}, sprite->size()}).contains(point);
                                        }))
                    << seconds << "s, at " << y;
            }
        }
    }
}

TEST_F(ComicTest, OkLeadsToTheTitleAtAnyMomentAndPutsTheViewBack) {
    // Just after the start, in the middle, and after the 19 s in which the whole story is told.
    for (const float seconds : {0.05f, 7.5f, 20.0f}) {
        restart({640, 1136});
        // Has to be read before the comic opens, because the comic sets the left edge to 0 and the
        // title must get this value back.
        const float left = view().visibleArea().left();
        open<ComicScene>();
        wait(ComicScene::waitSeconds + seconds);
        EXPECT_EQ(view().visibleArea().left(), 0);

        // On the OK button, below the height of 185 that the last panels keep clear.
        input().tap({100, 100});
        EXPECT_TRUE(find<MainScreen>()) << seconds;
        EXPECT_EQ(view().visibleArea().left(), left);
    }
}

} // namespace
} // namespace game
