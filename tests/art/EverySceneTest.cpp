// Every screen, level, skin, power-up and panel finds all its pictures and sounds in each display's folder, so that
// no player meets a missing or broken asset on any phone.

#include "Screens.h"
#include "app/Keys.h"
#include "app/Player.h"
#include "app/PowerUp.h"
#include "engine/Screenshot.h"
#include "support/EveryLevel.h"
#include "support/LevelTest.h"

namespace game {
namespace {

struct Display {
    const char* name;
    Size frame;
    int longer;
};

/// Shows everything from one resource folder. The fixture fails a test that met a missing or broken asset.
class EverySceneTest : public LevelTest, public testing::WithParamInterface<Display> {
protected:
    void startOver() {
        restart(GetParam().frame);
        settings().setInt(keys::longerScreen, GetParam().longer);
    }

    static void draw() { EXPECT_GT(Screenshot::take(0.05f).drawCalls, 0); }
};

TEST_P(EverySceneTest, ScreensHaveTheirAssets) {
    for (const sim::Screen& screen : sim::screens()) {
        startOver();
        director().replaceScene(screen.make());
        wait(1);
        draw();
        wait(screen.name == "ComicScene" ? 90 : 3);
    }
}

TEST_P(EverySceneTest, LevelsHaveTheirAssets) {
    for (const int number : everyLevel()) {
        startOver();
        play(number);
        wait(1);
        draw();
    }
}

TEST_P(EverySceneTest, SkinsPowerUpsAndPanelsHaveTheirAssets) {
    for (int skin = 1; skin <= skinCount; ++skin) {
        startOver();
        settings().setInt(keys::pilot, skin);
        settings().setInt(keys::ship, skin);
        for (const PowerUp powerUp : allPowerUps)
            settings().setInt(counterKey(powerUp), 1);

        // Two skins for each space: one clears its level and the other loses.
        const Space space = std::array{Space::Void, Space::Turbulent, Space::Solar}[skin % 3];
        Level& level = play(LevelId{space, 3}.global().value());
        for (const PowerUp powerUp : allPowerUps)
            level.powerUps.grant(powerUp);
        wait(1);
        draw();

        if (skin <= 3)
            level.hud.ShowLevelComplete(25);
        else
            level.hud.ShowGameOver();
        wait(5);
        ASSERT_TRUE(panelShows());
        draw();

        play(LevelId{space, 3}.global().value()).hud.overlay().ShowPausedHudLayer(0, 0);
        wait(1);
        draw();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, EverySceneTest,
                         testing::Values(Display{"medium", {960, 1440}, 0}, Display{"small", {320, 480}, 0},
                                         Display{"longer", {640, 1136}, 1}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace game
