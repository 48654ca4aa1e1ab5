// The game as it starts and goes to the background: a first launch that saves the defaults, a later one that keeps the
// player's progress, a stray value in the save that costs nothing else, and the screen fitted to any phone.

#include "app/Keys.h"
#include "app/LevelId.h"
#include "app/Player.h"
#include "app/SharedObject.h"
#include "screens/MainScreen.h"
#include "screens/comic/ComicScene.h"
#include "store/QuorvaneStore.h"
#include "support/GameTest.h"
#include "support/SavedOnDisk.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using AppTest = GameTest;

// Two engines run in turn on one folder, which is declared outside both and so outlives them. The
// first must find nothing saved and open the comic; the second must find the first one's save and
// open the main screen.
TEST(LaunchTest, FirstLaunchSavesTheDefaultsAndLaterOnesKeepTheSave) {
    const TemporaryFolder save;
    {
        const Engine firstRun({.resources = RESOURCES_DIR, .saveDirectory = save.path()});
        testing::internal::CaptureStderr();
        AppDelegate().launch();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a new save has nothing to mend";
        EXPECT_TRUE(dynamic_cast<ComicScene*>(director().scene()));

        // Read while the first engine still runs and with no flush asked for, so the launch itself
        // must have put the defaults on disk.
        const nlohmann::json stored = savedOnDisk(save.path());
        for (const char* key : {"ismusic", "issound", "thevoid", "isthevoid1", "isturbulent1", "issolar1"})
            EXPECT_EQ(stored.at(key), true) << key;
        for (const char* key : {"turbulentspace", "isthevoid2"})
            EXPECT_EQ(stored.at(key), false) << key;
        EXPECT_EQ(stored.at("selectedzib"), 1);
        // Nothing here flushes the coins: the engine saves as it goes down at the end of this
        // block, and the second run has to find the 30.
        addCoins(30);
    }
    const Engine secondRun({.resources = RESOURCES_DIR, .saveDirectory = save.path()});
    AppDelegate().launch();
    EXPECT_TRUE(dynamic_cast<MainScreen*>(director().scene()));
    EXPECT_EQ(coinBalance(), 30);
}

// Each case makes a good save, writes one odd value into its text, restarts from it, then checks
// three things against the same expectation: the line that the game prints, what it plays with,
// and what it writes back.
TEST_F(AppTest, AStrayValueInTheSaveCostsThePlayerNothingElse) {
    struct Case {
        const char* key;
        const char* written;                            ///< As a hand or a later version left it; null if absent.
        // Also tells how to check the case: a number is read back through `getInt`, while a
        // boolean is left to the comparison of the whole save.
        nlohmann::json sound;                           ///< What the game plays with, and writes next.
        bool named = true;                              ///< Whether a line names the key.
        nlohmann::json also = nlohmann::json::object(); ///< Written with it, and read as it stands.
    };
    // Numbers are brought to the nearest value allowed: for coins 1e300 gives INT_MAX, -5 gives 0
    // and 2.5 rounds to 3. A 1 where a boolean belongs passes for true without a word, but a 7 is
    // named. The pilot's ceiling depends on what is owned: 99 gives 5 with `iszib4purchased` set,
    // where 99999 without it gives 3.
    const Case cases[] = {
        {"issolar2", "1", true, false},
        {"unlimitedgravityturbulent", "1", true, false}, // bought, though no first launch writes it
        {keys::music, "7", true},
        {keys::firstLaunch, "\"true\"", true},
        {keys::coins, "\"abc\"", 0},
        {keys::coins, "-5", 0},
        {keys::coins, "1e300", INT_MAX},
        {keys::coins, "2.5", 3},
        {keys::pilot, "99999", 3}, // the highest skin that the player has
        {keys::pilot, "1e300", 3},
        {keys::pilot, "99", 5, true, {{"iszib4purchased", 1}}},
        {keys::pilot, "-2", 1},
        {keys::ship, "7", 1}, // no ship skin but the first is owned
        {keys::ship, "99999999999", 1},
        {keys::ship, nullptr, 1, false}, // an absent key reads as 0, which is no skin
        {"zibMagnetCounter", "-4", 0},
        {"sunFreezCounter", "-1e300", 0},
        {"thevoid3", "99", 25},
        {"thevoid60", "26", 25}, // the last level of each space
        {"turbulent50", "-1", 0},
        {"solar80", "99999999999", 25},
        {"solar1", "2.5e1", 25, false},      // a whole number, written another way
        {keys::longerScreen, "7", 7, false}, // the platform's to write: read as it is, and kept
        {keys::spaceTheme, "7", 0},
        {keys::spaceTheme, "-3", 0},
    };
    const TemporaryFolder saves;
    for (int number = 0; const Case& fixture : cases) {
        SCOPED_TRACE(fixture.key + (": " + std::string(fixture.written ? fixture.written : "absent")));
        const std::filesystem::path save = saves.path() / std::to_string(number++);
        restart({960, 1440}, save);
        addCoins(1000000);
        settings().setBool(pilotOwnedKey(2), true);
        // The good values differ from those expected after the odd ones, so a result cannot be the
        // old value left over: `thevoid3` holds 15 here and must read 25 once 99 is written there.
        settings().setInt(keys::pilot, 2);
        settings().setInt("zibMagnetCounter", 3);
        settings().setInt("thevoid3", 15);
        settings().flush();
        restart(); // lets go of the save

        const std::filesystem::path current = save / "settings.json";
        nlohmann::json stored = savedOnDisk(save);
        stored.update(fixture.also);
        // A key that the game has no use for, which must still be in the file after the game has
        // rewritten it.
        stored["later"] = {{"kept", "as it is"}};
        // Taken out first, since the odd value is added as text below and the key would otherwise
        // stand in the object twice. With a null `written` it simply stays out.
        stored.erase(fixture.key);
        std::string text = stored.dump();
        // Put in as raw text before the closing brace, so that a spelling such as 2.5e1 reaches
        // the game as it is; a parsed value would be dumped in another form. The leading comma is
        // right because "later" is already in the object. For -4 the text ends in
        // ,"zibMagnetCounter":-4}.
        if (fixture.written)
            text.insert(text.size() - 1, ",\"" + std::string(fixture.key) + "\":" + fixture.written);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the restart reads it.
        std::ofstream(current) << text;
        testing::internal::CaptureStderr();
        restart({960, 1440}, save);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("damaged")));
        if (fixture.named) {
            // The value is quoted as it was spelled in the file, and the line ends with the
            // replacement as JSON: " holds -4 under "zibMagnetCounter", where " and later ": 0
            // stands in its place."
            EXPECT_THAT(said, testing::HasSubstr(" holds " + std::string(fixture.written) + " under \"" + fixture.key +
                                                 "\", where "));
            EXPECT_THAT(said, testing::EndsWith(": " + fixture.sound.dump() + " stands in its place.\n"));
        }
        // Counting line ends catches a second complaint about any other key, and any complaint at
        // all in the cases that should pass in silence.
        EXPECT_EQ(std::ranges::count(said, '\n'), fixture.named ? 1 : 0) << said;

        // From here on `stored` is no longer what was put on disk but what the game should hold
        // and write next.
        stored[fixture.key] = fixture.sound;
        // A number written along with the case is a purchase mark, expected back as a boolean: 1
        // becomes true.
        for (const auto& [key, value] : fixture.also.items())
            stored[key] = value.is_number() ? nlohmann::json(value == 1) : value;
        open<QuorvaneStore>();
        tick();
        EXPECT_EQ(find<Label>()->text(), std::to_string(stored.at(keys::coins).get<int>()));
        open<MainScreen>();
        tick();
        EXPECT_EQ(audio().isMusicPlaying(), stored.at(keys::music).get<bool>());
        EXPECT_EQ(selectedPilot(), stored.at(keys::pilot).get<int>());
        EXPECT_EQ(selectedShip(), stored.at(keys::ship).get<int>());
        // This key and the theme's may be missing from the save, and then count as 0.
        EXPECT_EQ(longerScreenType(), stored.value(keys::longerScreen, 0));
        EXPECT_EQ(static_cast<int>(spaceTheme()), stored.value(keys::spaceTheme, 0));
        if (fixture.sound.is_number()) {
            EXPECT_EQ(settings().getInt(fixture.key), fixture.sound);
        }
        EXPECT_TRUE(dynamic_cast<MainScreen*>(director().scene())) << "no first launch";

        settings().flush();
        // An empty patch means that the two saves are equal, unknown key included. Numbers compare
        // by value, so 25 matches whether it is written as 25 or 2.5e1.
        EXPECT_EQ(nlohmann::json::diff(stored, savedOnDisk(save)), nlohmann::json::array());
        EXPECT_FALSE(std::filesystem::exists(current.string() + ".damaged-1"));
    }
    // Lets go of the last save before `saves` goes out of scope and removes its folder, as the
    // engine writes when it goes down.
    restart();
}

TEST_F(AppTest, TheLongerScreenIsThePlatformsToWriteAndAnyValueButZeroChoosesIt) {
    // What the platform may write there, and what the game reads it as: never 0 where it is not 0.
    const struct {
        const char* written;
        // A fraction that would come to 0 goes to the nearest whole number away from it: 0.25
        // reads as 1 and -0.5 as -1.
        int read;
    } cases[] = {{"2", 2}, {"true", 1}, {"0.25", 1}, {"-0.5", -1}, {"false", 0}};
    const TemporaryFolder saves;
    for (int number = 0; const auto& fixture : cases) {
        SCOPED_TRACE(fixture.written);
        const std::filesystem::path save = saves.path() / std::to_string(number++);
        restart({960, 1440}, save);
        settings().flush();
        restart();
        nlohmann::json stored = savedOnDisk(save);
        stored[keys::longerScreen] = nlohmann::json::parse(fixture.written);
        std::ofstream(save / "settings.json") << stored.dump();
        restart({960, 1440}, save);
        EXPECT_EQ(longerScreenType(), fixture.read);
        // A change to another key gives the flush something to write, so the check below is of a
        // rewritten file: 0.25 must come back as 0.25, not as the 1 that the game read.
        addCoins(5);
        settings().flush();
        EXPECT_EQ(savedOnDisk(save).at(keys::longerScreen), stored.at(keys::longerScreen)) << "written over";
    }
    restart();
}

// The frames stand in pairs around the limits: a height of 480 is the last with type 0 and 481 has
// type 1; 1024 counts as a tablet and 1025 does not. The scale stays at 0.7111 from 481 up to
// 2048, but for the tall phone's 0.8.
TEST_F(AppTest, ScreenIsFittedByTheFramesHeight) {
    const struct {
        Size frame;
        int resolutionType;
        float contentScale;
        bool tallPhone;
        bool tablet;
    } cases[] = {
        {{320, 480}, 0, 0.3333f, false, false}, {{320, 481}, 1, 0.7111f, false, false},
        {{768, 1024}, 1, 0.7111f, false, true}, {{768, 1025}, 1, 0.7111f, false, false},
        {{640, 1136}, 1, 0.8f, true, false},    {{1536, 2048}, 1, 0.7111f, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.frame.height);
        restart(expected.frame);
        EXPECT_EQ(Utils::GetResolutionType(), expected.resolutionType);
        EXPECT_NEAR(view().contentScale(), expected.contentScale, 1e-4);
        EXPECT_EQ(Utils::GetIsiPhone5(), expected.tallPhone);
        EXPECT_EQ(settings().getBool(keys::tablet), expected.tablet);
        // The same image is found in another folder by resolution type: "small" for 0, "medium"
        // for 1.
        EXPECT_EQ(assets().find("bg.png").value().parent_path().filename(),
                  expected.resolutionType ? "medium" : "small");
    }
}

TEST_F(AppTest, BackgroundStopsAndSavesAndMusicComesBackOnlyIfItIsOn) {
    AppDelegate app;
    for (const bool music : {false, true}) {
        // Besides choosing the case, this changes the settings, which `enterBackground` must have
        // saved by the time `isDirty` is asked.
        settings().setBool(keys::music, music);
        open<MainScreen>();
        app.enterBackground();
        EXPECT_TRUE(director().isStopped());
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_FALSE(settings().isDirty());
        app.enterForeground();
        EXPECT_FALSE(director().isStopped());
        EXPECT_EQ(audio().isMusicPlaying(), music);
    }
}

// The sums would overflow an int if simply added: 7 and INT_MAX must stop at INT_MAX. INT_MIN is
// the hardest amount to spend, as its negation does not fit an int; from INT_MAX it would leave
// -1, and the balance must stop at 0.
TEST_F(AppTest, CoinsAddedAndSpentStayWithinABalance) {
    for (const int stored : {0, 7, INT_MAX}) {
        settings().setInt(keys::coins, stored);
        addCoins(INT_MAX);
        EXPECT_EQ(coinBalance(), INT_MAX);
        addCoins(INT_MIN);
        EXPECT_EQ(coinBalance(), 0);
    }
}

TEST(LevelIdTest, GlobalNumbersAndPlacesInSpacesMatchOneToOne) {
    int count = 0;
    // Starts below the first number and runs well past the last one checked here, 230, so numbers
    // that name no level are tried too. As each id gives back the number it came from, no two
    // numbers can share a level.
    for (int global = -1; global < 1200; ++global) {
        if (const std::optional<LevelId> id = LevelId::fromGlobal(global)) {
            EXPECT_EQ(id->global(), global);
            ++count;
        }
    }
    EXPECT_EQ(count, 189);
    EXPECT_FALSE((LevelId{Space::Solar, 21}.global()));

    // The spaces' levels do not lie in one run each: `thevoid40` is followed by `turbulent1`, and
    // `thevoid41` comes only at 130.
    const std::pair<int, const char*> keys[] = {{40, "thevoid40"},  {41, "turbulent1"},   {92, "solar22"},
                                                {130, "thevoid41"}, {169, "turbulent50"}, {170, "solar60"},
                                                {230, "solar80"}};
    for (const auto& [global, key] : keys)
        EXPECT_EQ(LevelId::fromGlobal(global).value().starKey(), key);
}

TEST(SharedObjectTest, CallsReachTheHostByTheirJavaNames) {
    using Call = std::vector<std::string>;
    // Keeps each call as one flat list, the class and method joined by a dot and then the
    // arguments, so that a whole sequence can be compared at once.
    struct Recorder : CallBridge {
        void callStatic(const std::string& className, const std::string& method, const Call& arguments) override {
            calls.push_back({className + "." + method});
            calls.back().insert(calls.back().end(), arguments.begin(), arguments.end());
        }
        std::vector<Call> calls;
    };
    const Engine host({.bridge = std::make_unique<Recorder>()});
    SharedObject::getInstance().OpenURL("https://tarnvale.example");
    SharedObject::getInstance().LogEvent("GameOver", "CurrentLevel", "TheVoid-3");

    const std::vector<Call> expected{
        {"com/tarnvale/quorvane/QuorvaneXBridge.OpenURL", "https://tarnvale.example"},
        {"com/tarnvale/quorvane/QuorvaneXBridge.LogEvent", "GameOver", "CurrentLevel", "TheVoid-3"}};
    // The cast holds because the engine above was given a `Recorder` as its bridge. The engine
    // owns it, so the calls must be read while `host` lives. Comparing the vectors checks the
    // order and number of calls as well.
    EXPECT_EQ(static_cast<Recorder&>(bridge()).calls, expected);
}

} // namespace
} // namespace game
