// Starts the game and carries it through the host's pauses: enters what makes each scene, checks the save, sets the
// first launch's values and fits the screen, then opens the comic for a newcomer and the title for everyone else.

#include "AppDelegate.h"

#include "Game.h"
#include "app/Keys.h"
#include "app/LevelId.h"
#include "app/Navigation.h"
#include "app/Player.h"
#include "app/SaveNotice.h"
#include "app/SavedValues.h"
#include "app/ScreenFit.h"
#include "levels/Catalogue.h"
#include "screens/LoadingScene.h"
#include "screens/MainScreen.h"
#include "screens/StarMap.h"
#include "screens/comic/ComicScene.h"
#include "selection/LevelSelectionScreen.h"
#include "store/QuorvaneStore.h"

namespace game {
namespace {

template <class Scene>
std::unique_ptr<Node> made() {
    return std::make_unique<Scene>();
}

/// What opens a scene calls into `app/Navigation.h`, which is below every scene; these are what it opens.
constexpr SceneMakers scenes{
    .level = [](int global) -> std::unique_ptr<Node> { return Catalogue::make(global); },
    .levelSelection = [](Space space) -> std::unique_ptr<Node> {
        return std::make_unique<LevelSelectionScreen>(space);
    },
    .comic = made<ComicScene>,
    .title = made<MainScreen>,
    .starMap = made<StarMap>,
    .store = made<QuorvaneStore>,
    .loadingScreen = made<LoadingScene>,
};

} // namespace

void AppDelegate::launch() {
    if (prepare())
        openComic();
    else
        openTitle();
}

bool AppDelegate::prepare() {
    enterScenes(scenes);
    // A stray value, by a hand or a later version, costs the player only itself: the rest of the save is read.
    checkSavedValues(settings());

    const bool isFirstLaunch = !settings().getBool(keys::firstLaunch);
    if (isFirstLaunch) {
        log("First Launch : False");
        writeFirstLaunchValues(settings());
        log("Launched first time");
        settings().flush();
    }
    recordScreen();
    fitScreen();
    // Made once the screen is fitted, which chooses its pictures.
    director().setOverlay(std::make_unique<SaveNotice>());
    return isFirstLaunch;
}

void AppDelegate::enterBackground() {
    director().stop();
    audio().pauseMusic();
    audio().pauseEffects();
    // A process in the background may be ended without notice.
    settings().flush();
}

void AppDelegate::enterForeground() {
    director().start();
    // With music switched off, the title screen keeps its tune loaded and paused.
    if (musicOn())
        audio().resumeMusic();
    audio().resumeEffects();
}

} // namespace game
