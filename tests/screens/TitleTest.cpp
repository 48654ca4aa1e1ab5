// The title screen: it does not grow over ten minutes, its icons are within reach and its logo clear of the skyline on
// every screen, its bar, switches and links do what they say, and play leads to the star map.

#include "app/Player.h"
#include "engine/render/Texture.h"
#include "screens/MainScreen.h"
#include "screens/StarMap.h"
#include "screens/ThumbBar.h"
#include "screens/WebAddresses.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TitleTest : public GameTest {
protected:
    enum Button { Thumb, Info, Music, Sound, Facebook, Twitter };

    static MenuItem& button(Button which) { return *findAll<MenuItem>(find<ThumbBar>()).at(which); }
    static bool shows(Button which) {
        const Rect box = button(which).toScene().bounds({{}, button(which).size()});
        return box.left() >= view().visibleArea().left() && box.right() <= view().visibleArea().right();
    }

    void openWithBarDown() {
        open<MainScreen>();
        tap(button(Thumb));
        wait(2.1f);
    }
};

TEST_F(TitleTest, DoesNotGrowOverTenMinutes) {
    open<MainScreen>();
    const std::size_t nodes = findAll<Node>().size();
    wait(600);
    EXPECT_EQ(findAll<Node>().size(), nodes);
}

TEST_F(TitleTest, IconsLineUpWithinReachOnEveryScreen) {
    for (const Size frame : {Size{960, 1440}, Size{640, 1136}, Size{720, 1280}, Size{768, 1024}, Size{320, 480}}) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        openWithBarDown();
        for (const Button icon : {Info, Music, Sound, Facebook, Twitter}) {
            EXPECT_TRUE(shows(icon));
            if (icon != Info) {
                EXPECT_GT(button(icon).x() - button(Button(icon - 1)).x(), 95);
            }
        }
    }
}

/// Where a node that shows this picture draws anything, in scene points: the picture's clear margins left out.
Rect drawnBox(const Node& node, const char* picture) {
    const Image image = assets().picture(picture).texture->decode().expanded();
    int left = image.width;
    int right = -1;
    int top = image.height;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a > 8) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const float perPixel = node.width() / static_cast<float>(image.width);
    const auto points = [perPixel](int pixels) { return static_cast<float>(pixels) * perPixel; };
    return node.toScene().bounds(
        {{points(left), node.height() - points(bottom + 1)}, {points(right + 1 - left), points(bottom + 1 - top)}});
}

/// The lowest point of the skyline that a node showing this picture draws between two scene xs: below it, in every
/// column, lies only the picture, and what stands on its ground reaches no higher. Read from the built picture, so that
/// a figure that grows above the ground is seen.
float lowestSkyline(const Node& node, const char* picture, float left, float right) {
    const Image image = assets().picture(picture).texture->decode().expanded();
    float lowest = std::numeric_limits<float>::max();
    for (float x = left; x <= right; x += 2) {
        const float local = node.fromScene({x, 0}).x;
        const auto column = static_cast<int>(std::floor(local / node.width() * static_cast<float>(image.width)));
        if (column < 0 || column >= image.width)
            continue;
        int top = 0;
        while (top < image.height && image.at(column, top).a <= 8)
            ++top;
        const float skyline =
            node.toScene()({local, node.height() * (1 - static_cast<float>(top) / static_cast<float>(image.height))}).y;
        lowest = std::min(lowest, skyline);
    }
    return lowest;
}

TEST_F(TitleTest, TheLogoDropsBy800ForTheBarAndSitsClearOfWhatStandsThere) {
    const auto showing = [](const char* picture) {
        return [texture = assets().picture(picture).texture](const Sprite* sprite) {
            return sprite->frame().texture == texture;
        };
    };
    for (const Size frame : {Size{960, 1440}, Size{640, 1136}, Size{768, 1024}, Size{320, 480}}) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        open<MainScreen>();
        const std::vector<Sprite*> sprites = findAll<Sprite>();
        const Sprite& logo = **std::ranges::find_if(sprites, showing("logo.png"));
        const Sprite& rocks = **std::ranges::find_if(sprites, showing("main_bottom_rocks.png"));
        const std::vector<MenuItem*> items = findAll<MenuItem>();
        const MenuItem& play = **std::ranges::find_if(items, [](const MenuItem* item) {
            return item->normalFrame().texture == assets().picture("play_btn.png").texture;
        });
        const auto boxOf = [](const Node& node) { return node.toScene().bounds({{}, node.size()}); };
        const float home = logo.y();
        EXPECT_EQ(home, view().visibleArea().top() - 300);
        // Over the whole of the play button's bob, at home and away.
        for (int i = 0; i < 13; ++i) {
            // The flourish's frames draw as the still picture does.
            EXPECT_FALSE(drawnBox(logo, "logo.png").intersects(boxOf(play)));
            EXPECT_LT(drawnBox(logo, "logo.png").top(), drawnBox(button(Thumb), "thumb_down.png").bottom());
            wait(0.25f);
        }
        tap(button(Thumb));
        wait(0.6f);
        EXPECT_EQ(logo.y(), home - 800);
        for (int i = 0; i < 13; ++i) {
            EXPECT_FALSE(drawnBox(logo, "logo.png").intersects(boxOf(play)));
            // It may lie over the far hill's slopes, as it does on the tablet, but not down among the figures.
            const Rect drawn = drawnBox(logo, "logo.png");
            EXPECT_GT(drawn.bottom(), lowestSkyline(rocks, "main_bottom_rocks.png", drawn.left(), drawn.right()));
            wait(0.25f);
        }
        tap(button(Thumb));
        wait(1.2f);
        EXPECT_EQ(logo.y(), home);
    }
}

TEST_F(TitleTest, ThumbIgnoresTapsUntilTheBarHasSettled) {
    open<MainScreen>();
    for (const bool down : {true, false}) {
        for (int i = 0; i < 14; ++i) {
            tap(button(Thumb));
            wait(0.1f);
        }
        wait(1);
        EXPECT_EQ(shows(Info), down);
    }
    EXPECT_EQ(std::ranges::count(playedEffects, "menucome.ogg"), 6);
    EXPECT_EQ(std::ranges::count(playedEffects, "menup.ogg"), 1);
}

TEST_F(TitleTest, MusicSwitchedOffStaysOffAfterTheBackground) {
    openWithBarDown();
    tap(button(Music));
    EXPECT_FALSE(musicOn());
    EXPECT_FALSE(settings().isDirty());

    AppDelegate app;
    app.enterBackground();
    app.enterForeground();
    EXPECT_FALSE(audio().isMusicPlaying());

    tap(button(Music));
    tick(201);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().musicVolume(), 1);
}

TEST_F(TitleTest, SoundSwitchClicksOnlyAsItGoesOff) {
    openWithBarDown();
    playedEffects.clear();
    tap(button(Sound));
    EXPECT_FALSE(soundOn());
    EXPECT_EQ(audio().effectsVolume(), 0);
    tap(button(Sound));
    EXPECT_TRUE(soundOn());
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.3f);
    EXPECT_EQ(playedEffects, std::vector<std::string>{"button_sound.ogg"});
}

TEST_F(TitleTest, ReportsEveryVisitAndOpensEachLink) {
    open<MainScreen>();
    openWithBarDown();
    for (const Button link : {Info, Facebook, Twitter})
        tap(button(link));
    const std::string openUrl = "OpenURL ";
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"LogEvent GameStarted", "LogEvent GameStarted", openUrl + web::home,
                                                   openUrl + web::facebook, openUrl + web::twitter}));
}

TEST_F(TitleTest, PlayLeadsToTheStarMap) {
    open<MainScreen>();
    input().tap({480, 720});
    wait(0.2f);
    EXPECT_TRUE(find<StarMap>());
}

} // namespace
} // namespace game
