#include "AppDelegate.h"

#include "Game.h"
#include "app/Keys.h"
#include "app/LevelId.h"
#include "app/Navigation.h"
#include "app/Player.h"
#include "app/PowerUp.h"
#include "app/SaveNotice.h"
#include "app/ScreenFit.h"
#include "app/SoundSave.h"
#include "levels/Catalogue.h"
#include "screens/LoadingScene.h"
#include "screens/MainScreen.h"
#include "screens/StarMap.h"
#include "screens/comic/ComicScene.h"
#include "selection/LevelSelectionScreen.h"
#include "store/QuorvaneStore.h"

namespace game {
namespace {

void defaultScores(Settings& store, const std::string& spaceWord, int levelCount) {
    for (int number = 1; number <= levelCount; ++number) {
        const std::string starKey = spaceWord + std::to_string(number);
        store.setDefault(starKey, 0);
        store.setDefault(starKey + "total", 0);
    }
}

void defaultProgress(Settings& store, Space space) {
    for (int number = 1; number <= levelCount(space); ++number)
        store.setDefault(LevelId{space, number}.reachedKey(), number == 1);
    defaultScores(store, spaceWord(space), levelCount(space));
}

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

/// The levels of each of the two spaces that the star map shows but that cannot be visited.
constexpr int unchartedLevelCount = 30;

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
    Settings defaults({});
    writeDefaults(defaults);
    // Bought in the store, though no first launch writes it.
    defaults.setBool(unlimitedGravityKey(Space::Turbulent), false);
    settings().requireTypes(defaults);
    keepStoredValuesSound(settings());

    const bool isFirstLaunch = !settings().getBool(keys::firstLaunch);
    if (isFirstLaunch) {
        log("First Launch : False");
        writeDefaults(settings());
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

// Only fills gaps: a save that has lost nothing but its first-launch mark keeps its progress.
void AppDelegate::writeDefaults(Settings& store) {
    store.setBool(keys::firstLaunch, true);
    store.setDefault(keys::music, true);
    store.setDefault(keys::sound, true);

    store.setDefault(keys::coins, 0);
    store.setDefault(keys::pilot, 1);
    store.setDefault(keys::ship, 1);
    for (int extraSkin = 1; extraSkin < skinCount; ++extraSkin) {
        store.setDefault(shipOwnedKey(extraSkin), false);
        store.setDefault(pilotOwnedKey(extraSkin), false);
    }
    for (const PowerUp powerUp : allPowerUps)
        store.setDefault(counterKey(powerUp), 0);
    store.setDefault(unlimitedGravityKey(Space::Void), false);
    store.setDefault(unlimitedGravityKey(Space::Solar), false);

    store.setDefault(keys::voidReached, true);
    for (const char* key : {keys::turbulentReached, keys::voldiReached, keys::solarReached, keys::gammaReached})
        store.setDefault(key, false);
    initTheVoidSpace(store);
    initTurbulentSpace(store);
    initVoldiSpace(store);
    initSolarSystem(store);
    initGammaSector(store);

    // Part of the save file's format, though nothing reads them.
    store.setDefault("inlevel", 0);
    for (const char* key : {"unlimitedgravityvoldi", "unlimitedgravitygamma", "unlimittedgravity"})
        store.setDefault(key, false);
}

void AppDelegate::initTheVoidSpace(Settings& store) {
    defaultProgress(store, Space::Void);
}

void AppDelegate::initTurbulentSpace(Settings& store) {
    defaultProgress(store, Space::Turbulent);
}

void AppDelegate::initVoldiSpace(Settings& store) {
    defaultScores(store, "voldi", unchartedLevelCount);
}

void AppDelegate::initSolarSystem(Settings& store) {
    defaultProgress(store, Space::Solar);
}

void AppDelegate::initGammaSector(Settings& store) {
    defaultScores(store, "gamma", unchartedLevelCount);
}

} // namespace game
