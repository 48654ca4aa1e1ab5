/*
 * Chooses the first scene by whether the save already holds the first-launch mark, and halts and
 * resumes the director and the audio around a stay in the background. `launch` leaves the work to
 * `prepare`, which on a first launch writes the starting values and flushes them, then on every
 * launch records and fits the screen. The starting values go straight into the settings store,
 * space by space, with each level's keys built from its space's word and its number.
 */
#include "app/AppDelegate.h"

#include "Game.h"
#include "app/Keys.h"
#include "app/LevelId.h"
#include "app/Navigation.h"
#include "app/Player.h"
#include "app/PowerUp.h"
#include "app/ScreenFit.h"

namespace game {
namespace {

// Takes the word itself because "voldi" and "gamma" have no `Space` value. For "voldi" and 7 it
// zeroes "voldi7" and "voldi7total".
void clearScores(const std::string& spaceWord, int levelCount) {
    for (int number = 1; number <= levelCount; ++number) {
        const std::string starKey = spaceWord + std::to_string(number);
        settings().setInt(starKey, 0);
        settings().setInt(starKey + "total", 0);
    }
}

void clearProgress(Space space) {
    // Only level 1 starts as reached. The count is the space's highest number, so the Solar System
    // runs to 80 and gets keys for 21 too, a number without a level.
    for (int number = 1; number <= levelCount(space); ++number)
        settings().setBool(LevelId{space, number}.reachedKey(), number == 1);
    clearScores(spaceWord(space), levelCount(space));
}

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
    // Read before `writeDefaults` sets the mark, and kept, since the caller still needs the old
    // answer afterwards.
    const bool isFirstLaunch = !settings().getBool(keys::firstLaunch);
    if (isFirstLaunch) {
        log("First Launch : False");
        writeDefaults();
        log("Launched first time");
        settings().flush();
    }
    recordScreen();
    fitScreen();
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
    // Needs no check of the sound switch here: `playSound` starts no effect while it is off.
    audio().resumeEffects();
}

void AppDelegate::writeDefaults() {
    Settings& store = settings();
    store.setBool(keys::firstLaunch, true);
    store.setBool(keys::music, true);
    store.setBool(keys::sound, true);

    store.setInt(keys::coins, 0);
    // A chosen skin is stored as its number + 1, so 1 means skin 0, which every player has.
    // Ownership keys therefore start at 1 and, with `skinCount` at 6, end at 5.
    store.setInt(keys::pilot, 1);
    store.setInt(keys::ship, 1);
    for (int extraSkin = 1; extraSkin < skinCount; ++extraSkin) {
        store.setBool("isship" + std::to_string(extraSkin) + "purchased", false);
        store.setBool("iszib" + std::to_string(extraSkin) + "purchased", false);
    }
    for (const PowerUp powerUp : allPowerUps)
        store.setInt(counterKey(powerUp), 0);
    store.setBool(unlimitedGravityKey(Space::Void), false);
    store.setBool(unlimitedGravityKey(Space::Solar), false);

    store.setBool(keys::voidReached, true);
    for (const char* key : {keys::turbulentReached, keys::voldiReached, keys::solarReached, keys::gammaReached})
        store.setBool(key, false);
    initTheVoidSpace();
    initTurbulentSpace();
    initVoldiSpace();
    initSolarSystem();
    initGammaSector();

    // Part of the save file's format, though nothing reads them.
    store.setInt("inlevel", 0);
    for (const char* key : {"unlimitedgravityvoldi", "unlimitedgravitygamma", "unlimittedgravity"})
        store.setBool(key, false);
}

void AppDelegate::initTheVoidSpace() {
    clearProgress(Space::Void);
}

void AppDelegate::initTurbulentSpace() {
    clearProgress(Space::Turbulent);
}

void AppDelegate::initVoldiSpace() {
    clearScores("voldi", unchartedLevelCount);
}

void AppDelegate::initSolarSystem() {
    clearProgress(Space::Solar);
}

void AppDelegate::initGammaSector() {
    clearScores("gamma", unchartedLevelCount);
}

} // namespace game
