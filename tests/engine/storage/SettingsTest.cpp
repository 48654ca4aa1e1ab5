// The save as a player meets it: what outlives the game, what a kill, a full disk or a second game costs, and what it
// says.

#include "engine/storage/Settings.h"
#include "engine/Log.h"

#include "support/KilledAt.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/ucontext.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
protected:
    void saveCoins(int coins) {
        Settings settings(folder);
        settings.setInt("coins", coins);
        ASSERT_TRUE(settings.flush());
    }

    /// The coins that a store reads from the folder, as a start does that saves, as its first scene does.
    int coinsReadBySaving() {
        Settings settings(folder);
        settings.setInt("saves", settings.getInt("saves") + 1);
        EXPECT_TRUE(settings.flush());
        return settings.getInt("coins");
    }

    static std::string contents(const fs::path& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// What the player is told while `action` runs.
    static std::string said(auto action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    /// The failures that the test has met so far, in this process.
    static int failures() {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        int failed = 0;
        for (int i = 0; i < result.total_part_count(); ++i)
            failed += result.GetTestPartResult(i).failed() ? 1 : 0;
        return failed;
    }
    /// In a child of `inChild`, whether it has met a failure of its own, not one that an earlier row of the test met.
    static bool childFailed() { return failures() > failuresBeforeTheChild; }
    static inline int failuresBeforeTheChild = 0;

    /// Runs `action` in a process of its own, which may change its limits at will. What it finds wrong is printed
    /// there and fails the test here.
    static void inChild(auto action) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            failuresBeforeTheChild = failures();
            action();
            std::fflush(stdout);
            _exit(childFailed() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "in the child process";
    }

    /// Root reads and writes whatever the permissions say; the player does not. Empty if the tests can be the player.
    static std::string whyThePlayerCannotBeTried() {
        if (geteuid() != 0)
            return "";
        if (!getpwnam("nobody"))
            return "the tests run as root, and there is no user 'nobody' to drop root's rights to";
        const pid_t child = fork();
        if (child == 0)
            _exit(becomePlayer() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "the tests run as root, which cannot drop its rights";
        return playerReaches(reachableTemporaryFolder())
                   ? ""
                   : "the tests run as root, and user 'nobody' reaches no temporary folder";
    }

    /// Whether the player can pass through `folder`, as a test that is the player has to.
    static bool playerReaches(const fs::path& folder) {
        const pid_t child = fork();
        if (child == 0)
            _exit(becomePlayer() && access(folder.c_str(), X_OK) == 0 ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    /// Where a test's folder is made: the temporary folder, unless it is root's own, which the player cannot reach
    /// (a private TMPDIR), and then the first shared one that the player reaches.
    static fs::path reachableTemporaryFolder() {
        static const fs::path reachable = [] {
            const fs::path own = fs::temp_directory_path();
            if (geteuid() != 0 || !getpwnam("nobody"))
                return own;
            for (const fs::path& shared : {own, fs::path("/tmp"), fs::path("/var/tmp"), fs::path("/dev/shm")})
                if (playerReaches(shared))
                    return shared;
            return own;
        }();
        return reachable;
    }

    static bool becomePlayer() {
        const passwd* nobody = getpwnam("nobody");
        return geteuid() != 0 ||
               (nobody && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0);
    }

    /// Runs `action` as `inChild` does, as a user whom permissions bind. The test's files become that user's.
    void asPlayer(auto action) {
        if (const passwd* nobody = getpwnam("nobody"); nobody && geteuid() == 0) {
            lchown(temporary.path().c_str(), nobody->pw_uid, nobody->pw_gid);
            for (const auto& entry : fs::recursive_directory_iterator(temporary.path()))
                lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
        }
        inChild([&] {
            ASSERT_TRUE(becomePlayer());
            action();
        });
    }

    static std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    TemporaryFolder temporary{reachableTemporaryFolder()};
    fs::path folder = temporary.path() / "not" / "there yet";
    fs::path current = folder / "settings.json";
    fs::path lastGood = folder / "settings.last-good.json";
};

TEST_F(SettingsTest, ValuesOutliveTheProcessAndKeepTheirTypes) {
    {
        Settings settings(folder);
        settings.setBool("music", true);
        settings.setInt("coins", -7);
    }
    Settings settings(folder);
    EXPECT_TRUE(settings.getBool("music"));
    EXPECT_EQ(settings.getInt("coins"), -7);
    EXPECT_EQ(settings.getInt("music"), 0);
    EXPECT_FALSE(settings.getBool("coins"));
    settings.setInt("coins", -7);
    EXPECT_FALSE(settings.isDirty());
}

TEST_F(SettingsTest, KilledWhileFlushingItHoldsOneWholeRecentState) {
    constexpr int keyCount = 20;
    for (int round = 0; round < 40; ++round) {
        const std::optional<int> flushed = killedAt(std::chrono::microseconds(round * 53), [&](auto report) {
            Settings settings(folder);
            for (int state = settings.getInt("0") + 1;; ++state) {
                for (int key = 0; key < keyCount; ++key)
                    settings.setInt(std::to_string(key), state);
                if (!settings.flush())
                    _exit(1);
                report(state);
            }
        });
        ASSERT_TRUE(flushed);

        std::optional<Settings> settings;
        ASSERT_EQ(said([&] { settings.emplace(folder); }), "");
        const int state = settings->getInt("0");
        ASSERT_THAT(state, testing::AnyOf(*flushed, *flushed + 1));
        for (int key = 0; key < keyCount; ++key)
            ASSERT_EQ(settings->getInt(std::to_string(key)), state);
    }
}

TEST_F(SettingsTest, AStartReadsTheNewestWholeSaveAndNeverAHalfWrittenOne) {
    const std::string older = R"({"coins": 100000})";
    const std::string newer = R"({"coins": 99750, "rocket": true})"
                              "\n";
    const std::string halfWritten = newer.substr(0, newer.size() / 2);
    const fs::path pending = folder / "settings.pending";
    struct Case {
        std::vector<std::pair<fs::path, std::string>> files;
        int coins;
    };
    // As a kill leaves them: between the two renames of an earlier flush, before its pending file was whole, and
    // after it was, with the current file still in place.
    const Case cases[] = {
        {{{lastGood, older}, {pending, newer}}, 99750},
        {{{lastGood, older}, {pending, halfWritten}}, 100000},
        {{{current, older}, {pending, halfWritten}}, 100000},
        {{{current, older}, {lastGood, "{}"}, {pending, newer}}, 99750},
    };
    for (const Case& fixture : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [file, bytes] : fixture.files)
            std::ofstream(file) << bytes;
        {
            Settings settings(folder);
            EXPECT_EQ(settings.getInt("coins"), fixture.coins);
            EXPECT_EQ(settings.getBool("rocket"), fixture.coins == 99750);
            settings.setInt("coins", settings.getInt("coins") + 1);
        }
        EXPECT_EQ(Settings(folder).getInt("coins"), fixture.coins + 1) << "the next save took its place";
    }
    // Another's file, under a link at the working file's name, is not one of our saves.
    std::ofstream(current) << older;
    fs::remove(pending);
    std::ofstream(temporary.path() / "elsewhere") << newer;
    fs::create_symlink(temporary.path() / "elsewhere", pending);
    EXPECT_EQ(Settings(folder).getInt("coins"), 100000);
}

/// How a later version's value nests: in arrays, or in objects.
enum class Nesting { InArrays, InObjects };

/// A value of a later version's, nested `depth` deep in the file.
std::string nested(int depth, Nesting nesting = Nesting::InArrays) {
    std::string value;
    for (int level = 0; level < depth; ++level)
        value += nesting == Nesting::InArrays ? "[" : R"({"in": )";
    if (nesting == Nesting::InObjects)
        value += "0";
    return R"({"coins": 2, "later": )" + value + std::string(depth, nesting == Nesting::InArrays ? ']' : '}') + "}";
}

TEST_F(SettingsTest, DamagedFileIsSetAsideAndTheLastGoodOneServes) {
    const std::string damages[] = {
        "", "{\"coins\": 2", std::string("\xff\0\x89PNG", 6), "[1]", std::string(100000, '['),
        // deeper than any save, and than what the stack could write back
        nested(33), nested(33, Nesting::InObjects), nested(200000), std::string(2 << 20, ' ') + "{}"};
    const std::vector<Settings::Requirement> table{{.key = "coins", .standIn = 0},
                                                   {.key = "firstlaunch", .standIn = true}};
    const auto coinsRead = [&] {
        Settings settings(folder);
        settings.require(table);
        return settings.getInt("coins");
    };
    for (const std::string& damage : damages) {
        saveCoins(1);
        saveCoins(2);
        std::ofstream(current) << damage;

        const std::string message = said([&] { EXPECT_EQ(coinsRead(), 1); });
        EXPECT_THAT(message, HasSubstr("last good"));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1);
        // A start that saves nothing, as one that cannot open its window, leaves it for the next to find.
        EXPECT_EQ(contents(current), damage);
        EXPECT_EQ(said([&] { EXPECT_EQ(coinsReadBySaving(), 1); }), message);
        EXPECT_EQ(said([&] { EXPECT_EQ(coinsRead(), 1); }), "");
    }
    for (int number = 1; const std::string& damage : damages)
        EXPECT_TRUE(contents(current.string() + ".damaged-" + std::to_string(number++)) == damage);
}

TEST_F(SettingsTest, AValueNestedAsDeepAsASaveMayHoldIsKept) {
    fs::create_directories(folder);
    for (const Nesting nesting : {Nesting::InArrays, Nesting::InObjects}) {
        std::ofstream(current) << nested(32, nesting);
        {
            Settings settings(folder);
            EXPECT_EQ(settings.getInt("coins"), 2);
            settings.setInt("coins", 3);
        }
        EXPECT_EQ(nlohmann::json::parse(contents(current)).at("later"),
                  nlohmann::json::parse(nested(32, nesting)).at("later"));
        EXPECT_FALSE(fs::exists(current.string() + ".damaged-1"));
    }
}

TEST_F(SettingsTest, AStrayValueUnderAKeyOfOursCostsOnlyItself) {
    const std::vector<Settings::Requirement> table{
        {.key = "coins", .standIn = 0, .lowest = 0},
        {.key = "pilot", .standIn = 1, .lowest = 1, .highest = 6, .aboveHighest = [](const Settings&) { return 4; }},
        {.key = "music", .standIn = true},
        {.key = "reached", .standIn = false},
    };
    struct Case {
        const char* key;
        std::string written; ///< As the file holds it.
        Settings::Value read;
        bool passedOver;
        std::string shown = {}; ///< In the line, where it is not what is written.
    };
    const Case cases[] = {
        {"reached", "1", true, false},
        {"reached", "0", false, false},
        {"reached", "1.0", true, false},
        {"music", "7", true, true},
        {"music", "\"false\"", true, true},
        {"music", "null", true, true},
        {"reached", "-1", false, true},
        {"pilot", "3.0", 3, false},
        {"pilot", "2.6", 3, true},
        {"pilot", "true", 1, true},
        {"pilot", "-2", 1, true},
        {"pilot", "7", 4, true}, // what the table says stands in above the range
        {"pilot", "99999999999", 4, true},
        {"pilot", "1E300", 4, true},
        {"coins", "\"abc\"", 0, true},
        {"coins", "[2]", 0, true},
        // Cut short at 40 bytes, a string closed after the cut.
        {"coins", "\"" + std::string(100, '9') + "\"", 0, true, "\"" + std::string(39, '9') + "...\""},
        {"coins", "-5", 0, true},
        {"coins", "-0.4", 0, true},
        {"coins", "1e300", INT_MAX, true},
        {"coins", "18446744073709551615", INT_MAX, true},
        // Past what a double holds, which the parser refuses.
        {"coins", "1e400", INT_MAX, true},
        {"coins", "-1E+400", 0, true},
        {"coins", std::string(400, '7'), INT_MAX, true, std::string(40, '7') + "..."},
        {"pilot", "-" + std::string(400, '7') + ".5", 1, true, "-" + std::string(39, '7') + "..."},
        {"pilot", "1e400", 4, true},
        {"coins", "\"1e400\"", 0, true}, // not a number, as it stands
        // What a terminal would act on is escaped, and a cut splits no character.
        {"coins",
         "\"\xc2\x9b"
         "31mRED\x7f\xe2\x80\xae\"",
         0, true, R"("\xc2\x9b31mRED\x7f\xe2\x80\xae")"},
        {"coins", "\"" + std::string(38, '9') + "\xc3\xa9\"", 0, true, "\"" + std::string(38, '9') + "...\""},
        // Nor does it split an escape, and it closes only a string that it cuts.
        {"coins", "\"" + std::string(38, 'a') + "\\\"" + std::string(9, 'b') + "\"", 0, true,
         "\"" + std::string(38, 'a') + "...\""},
        {"coins", "\"" + std::string(36, 'a') + "\\u001b" + std::string(9, 'b') + "\"", 0, true,
         "\"" + std::string(36, 'a') + "...\""},
        {"coins", "[\"" + std::string(100, 'c') + "\"]", 0, true, "[\"" + std::string(38, 'c') + "...\""},
        {"coins", "[\"" + std::string(10, 'c') + "\"," + std::string(100, '1') + "]", 0, true,
         "[\"" + std::string(10, 'c') + "\"," + std::string(26, '1') + "..."},
    };
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.key + (": " + escapedText(fixture.written)));
        fs::remove_all(folder);
        fs::create_directories(folder);
        nlohmann::json stored = {
            {"coins", 1000000}, {"pilot", 4}, {"music", false}, {"reached", false}, {"later", {{"kept", "as it is"}}}};
        stored.erase(fixture.key);
        std::string text = stored.dump();
        text.insert(text.size() - 1, ",\"" + std::string(fixture.key) + "\":" + fixture.written);
        std::ofstream(current) << text;
        const std::string standsIn = std::visit([](auto value) { return nlohmann::json(value).dump(); }, fixture.read);
        {
            Settings settings(folder);
            const std::string message = said([&] { settings.require(table); });
            if (fixture.passedOver) {
                EXPECT_THAT(message, HasSubstr("holds " + (fixture.shown.empty() ? fixture.written : fixture.shown) +
                                               " under \"" + fixture.key + "\""));
                EXPECT_THAT(message, HasSubstr(": " + standsIn + " stands in its place."));
                EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
            } else {
                EXPECT_EQ(message, "");
            }
            const Settings::Value read = std::holds_alternative<bool>(fixture.read)
                                             ? Settings::Value(settings.getBool(fixture.key))
                                             : Settings::Value(settings.getInt(fixture.key));
            EXPECT_EQ(read, fixture.read);
            // Everything else is read as it stands.
            for (const char* key : {"coins", "pilot", "music", "reached"}) {
                if (key == std::string_view(fixture.key))
                    continue;
                if (stored[key].is_boolean())
                    EXPECT_EQ(settings.getBool(key), stored[key].get<bool>()) << key;
                else
                    EXPECT_EQ(settings.getInt(key), stored[key].get<int>()) << key;
            }
            EXPECT_TRUE(settings.flush());
        }
        EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"settings.json", "settings.last-good.json"}))
            << "nothing was set aside";
        const nlohmann::json written = nlohmann::json::parse(contents(current));
        EXPECT_EQ(written.at(fixture.key).dump(), standsIn);
        for (const auto& [key, value] : stored.items())
            EXPECT_EQ(written.at(key), value) << key;
    }
}

TEST_F(SettingsTest, WhatIsNoRegularFileIsSetAsideUnread) {
    saveCoins(1);
    saveCoins(2);
    fs::remove(current);
    ASSERT_EQ(mkfifo(current.c_str(), 0644), 0); // opening it to read would wait for a writer
    EXPECT_THAT(said([&] { EXPECT_EQ(coinsReadBySaving(), 1); }), HasSubstr("last good"));
    EXPECT_TRUE(fs::is_fifo(current.string() + ".damaged-1"));

    fs::remove(current);                      // the save that set it aside
    fs::create_symlink("/dev/zero", current); // endless
    fs::remove(lastGood);
    fs::create_directory(lastGood);
    EXPECT_THAT(said([&] { EXPECT_EQ(coinsReadBySaving(), 0); }), HasSubstr("afresh"));
    EXPECT_TRUE(fs::is_symlink(current.string() + ".damaged-2"));

    // Each fails to open in a way of its own, and none can be a save.
    const std::function<void()> inPlace[] = {
        [&] { fs::create_symlink(temporary.path() / "nowhere", current); },
        [&] { fs::create_symlink(current, current); },
        [&] {
            const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            current.string().copy(address.sun_path, sizeof address.sun_path - 1);
            ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            close(listener);
        },
    };
    for (int number = 3; const auto& putInPlace : inPlace) {
        fs::remove_all(folder);
        saveCoins(1);
        saveCoins(2);
        fs::remove(current);
        putInPlace();
        EXPECT_THAT(said([&] { EXPECT_EQ(coinsReadBySaving(), 1); }), HasSubstr("last good")) << number;
        EXPECT_TRUE(fs::exists(fs::symlink_status(current.string() + ".damaged-1"))) << number++;
    }
}

TEST_F(SettingsTest, WithNoGoodFileLeftItStartsAfresh) {
    fs::create_directories(current);
    std::ofstream(lastGood) << "garbage";
    EXPECT_THAT(said([&] { saveCoins(3); }), HasSubstr("afresh"));
    EXPECT_EQ(Settings(folder).getInt("coins"), 3);
    EXPECT_EQ(contents(lastGood.string() + ".damaged-1"), "garbage");
}

// What the game does not write, a later version's keys and those that another program writes, goes back as the file
// had it, numbers past a double and blanks included; a quote in a string hides none of what follows it.
TEST_F(SettingsTest, KeysTheGameDoesNotWriteAreWrittenBackByteForByte) {
    const std::string deep = "-" + std::string(400, '9');
    fs::create_directories(folder);
    std::ofstream(current) << "{\"name\": \"Zib \\\"2, {}\", \"trail\": {\"colour\" : \"red\",  \"at\": [1E5, 7.00, "
                              "1e400]}, \"skins\": [4,\n  6], \"moon\": null, \"share\": 0.750, \"since\": "
                              "12345678901234, \"far\": -1e400, \"deep\": " +
                                  deep +
                                  ", \"lots\": 18446744073709551615, \"coins\": 2, \"islonger\": 1E5,\n"
                                  "\"big\": 1e30, \"none\": -0, \"more\": 1E+999 , \"up\": true}";
    {
        Settings settings(folder);
        settings.require({{.key = "coins", .standIn = 0}, {.key = "islonger", .standIn = 0, .fromOutside = true}});
        EXPECT_EQ(settings.getInt("coins"), 2);
        EXPECT_EQ(settings.getInt("islonger"), 100000);
        EXPECT_EQ(settings.getInt("name"), 0);
        EXPECT_TRUE(settings.getBool("up"));
        settings.setInt("coins", 3);
        settings.setInt("moon", 1); // this version's meaning now
        EXPECT_EQ(said([&] { EXPECT_TRUE(settings.flush()); }), "");
    }
    EXPECT_EQ(contents(current), "{\n"
                                 " \"big\": 1e30,\n"
                                 " \"coins\": 3,\n"
                                 " \"deep\": " +
                                     deep +
                                     ",\n"
                                     " \"far\": -1e400,\n"
                                     " \"islonger\": 1E5,\n"
                                     " \"lots\": 18446744073709551615,\n"
                                     " \"moon\": 1,\n"
                                     " \"more\": 1E+999,\n"
                                     " \"name\": \"Zib \\\"2, {}\",\n"
                                     " \"none\": -0,\n"
                                     " \"share\": 0.750,\n"
                                     " \"since\": 12345678901234,\n"
                                     " \"skins\": [4,\n  6],\n"
                                     " \"trail\": {\"colour\" : \"red\",  \"at\": [1E5, 7.00, 1e400]},\n"
                                     " \"up\": true\n"
                                     "}\n");
}

TEST_F(SettingsTest, NumbersAreReadAsTheNearestIntThatThereIs) {
    fs::create_directories(folder);
    std::ofstream(current) << R"({"huge": 18446744073709551615, "low": -1e300, "almost": 2.99, "half": -2.5,)"
                              R"( "deep": -12345678901234, "vast": -1e400, "1e400": [1e400]})";
    std::vector<Settings::Requirement> table;
    for (const char* key : {"huge", "low", "almost", "half", "deep", "vast"})
        table.push_back({.key = key, .standIn = 0});
    Settings settings(folder);
    settings.require(table);
    EXPECT_EQ(settings.getInt("huge"), INT_MAX);
    EXPECT_EQ(settings.getInt("low"), INT_MIN);
    EXPECT_EQ(settings.getInt("almost"), 3);
    EXPECT_EQ(settings.getInt("half"), -3);
    EXPECT_EQ(settings.getInt("deep"), INT_MIN);
    EXPECT_EQ(settings.getInt("vast"), INT_MIN);
    EXPECT_TRUE(settings.holds("vast")) << "the key's own number is all that it cost";
}

TEST_F(SettingsTest, AKeyWrittenFromOutsideIsReadAndKeptAsItIsWritten) {
    struct Case {
        std::string written;
        int read;
        bool said = false;
    };
    const Case cases[] = {{"7", 7},           {"7.00", 7},
                          {"1E5", 100000},    {"-3", -3},
                          {"0", 0},           {"0.2", 1},
                          {"-0.2", -1},       {"2.6", 3},
                          {"true", 1},        {"false", 0},
                          {"1e400", INT_MAX}, {"\"abc\"", 0, true},
                          {"null", 0, true},  {"[1e400,\n 2]", 0, true}};
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.written);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(current) << R"({"coins": 4, "longer": )" + fixture.written + "}";
        {
            Settings settings(folder);
            const std::string message = said([&] {
                settings.require({{.key = "longer", .standIn = 0, .lowest = 0, .highest = 2, .fromOutside = true}});
            });
            EXPECT_EQ(settings.getInt("longer"), fixture.read);
            EXPECT_EQ(std::ranges::count(message, '\n'), fixture.said ? 1 : 0) << message;
            EXPECT_FALSE(settings.isDirty()) << "nothing to write back";
            settings.setInt("coins", 5);
            EXPECT_TRUE(settings.flush());
        }
        EXPECT_EQ(contents(current), "{\n \"coins\": 5,\n \"longer\": " + fixture.written + "\n}\n");
        // Once the game sets it, it is the game's to write.
        {
            Settings settings(folder);
            settings.require({{.key = "longer", .standIn = 0, .fromOutside = true}});
            settings.setInt("longer", 2);
            said([&] { EXPECT_TRUE(settings.flush()); });
        }
        EXPECT_EQ(nlohmann::json::parse(contents(current)).at("longer"), 2);
    }
    // Absent, it stays so.
    fs::remove_all(folder);
    Settings settings(folder);
    settings.require({{.key = "longer", .standIn = 0, .fromOutside = true}});
    EXPECT_FALSE(settings.holds("longer"));
}

TEST_F(SettingsTest, AValueAboveTheRangeIsAskedForOnceTheRestIsRead) {
    fs::create_directories(folder);
    std::ofstream(current) << R"({"skin": 9, "owned": 1})";
    Settings settings(folder);
    // Listed first, it is asked for after the key that it reads.
    settings.require({{.key = "skin",
                       .standIn = 0,
                       .lowest = 0,
                       .highest = 5,
                       .aboveHighest = [](const Settings& store) { return store.getBool("owned") ? 3 : 0; }},
                      {.key = "owned", .standIn = false}});
    EXPECT_EQ(settings.getInt("skin"), 3);
}

TEST_F(SettingsTest, TheSaveOfAnInterruptedFlushOutlivesTheNextFlushFailing) {
    const std::string older = R"({"coins": 100000})";
    const std::string newer = R"({"coins": 99750, "rocket": true})";
    for (const fs::path& left : {current, lastGood}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(left) << older;
        std::ofstream(folder / "settings.pending") << newer;
        // The next flush stops part of the way through its own pending file, as a kill or a full disk stops it.
        inChild([&] {
            Settings settings(folder);
            settings.setInt("coins", 99751);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fewBytes{.rlim_cur = 8, .rlim_max = 8};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &fewBytes), 0);
            EXPECT_FALSE(settings.flush());
            _exit(childFailed() ? 1 : 0); // killed, with no flush on the way out
        });
        const Settings settings(folder);
        EXPECT_EQ(settings.getInt("coins"), 99750) << left;
        EXPECT_TRUE(settings.getBool("rocket")) << left;
    }
}

TEST_F(SettingsTest, WhileAStoreLivesNoOtherCanUseItsFolder) {
    saveCoins(1);
    {
        Settings first(folder);
        first.setInt("coins", 3);
        // Whatever a player removes by hand from the folder meanwhile.
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        const pid_t other = fork();
        ASSERT_GE(other, 0);
        if (other == 0) {
            try {
                Settings second(folder);
                second.setInt("coins", 4);
            } catch (const std::runtime_error& error) {
                _exit(std::string_view(error.what()).find("in use") == std::string_view::npos);
            }
            _exit(1);
        }
        int status = 0;
        waitpid(other, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process was let in";
        EXPECT_THROW(Settings{folder}, std::runtime_error) << "so was another store of this one";
    }
    EXPECT_EQ(Settings(folder).getInt("coins"), 3);
}

// As a game that must end without its destructors does: what it let go of is another's at once, and its own flushes
// after write nothing there.
TEST_F(SettingsTest, AStoreThatLetsGoHasSavedAndWritesNoMore) {
    {
        Settings first(folder);
        first.setInt("coins", 3);
        ASSERT_TRUE(first.letGo());
        Settings second(folder);
        EXPECT_EQ(second.getInt("coins"), 3);
        first.setInt("coins", 4);
        first.flush();
    }
    EXPECT_EQ(Settings(folder).getInt("coins"), 3);
}

TEST_F(SettingsTest, ASaveNamedThroughALinkStaysHeldWhenTheLinkIsPointedElsewhereOrReplaced) {
    const fs::path link = temporary.path() / "link";
    const fs::path elsewhere = temporary.path() / "elsewhere";
    for (const bool byFolder : {false, true}) {
        SCOPED_TRACE(byFolder ? "a folder in the link's place" : "the link pointed elsewhere");
        fs::remove_all(link);
        fs::remove_all(elsewhere);
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        fs::create_directory_symlink(folder, link);
        const std::string told = said([&] {
            Settings first(link);
            first.setInt("coins", 3);
            fs::remove(link);
            if (byFolder)
                fs::create_directory(link);
            else
                fs::create_directory_symlink(elsewhere, link);
            try {
                Settings second(link);
                ADD_FAILURE() << "a second game was let in on the name that the first plays on";
            } catch (const SaveRefused& refusal) {
                EXPECT_THAT(refusal.what(), HasSubstr("is in use by another game"));
            }
        });
        // The first, alone on the name, saves in what stands under it now, and says so.
        EXPECT_THAT(told, HasSubstr("was replaced while the game played"));
        EXPECT_EQ(Settings(link).getInt("coins"), 3);
    }
}

/// A second game, in a process of its own, which holds `folder` until it is told to end (`end`).
struct SecondGame {
    SecondGame(const fs::path& folder, bool inAnotherNetworkNamespace = false) {
        int ready[2];
        int until[2];
        if (pipe(ready) != 0 || pipe(until) != 0)
            return;
        process = fork();
        if (process == 0) {
            close(ready[0]);
            close(until[1]);
            char outcome = 'p'; // played
            if (inAnotherNetworkNamespace && unshare(CLONE_NEWNET) != 0) {
                outcome = 'n'; // no namespaces here
            } else {
                try {
                    {
                        Settings second(folder);
                        second.setInt("game", 2);
                        if (!second.flush())
                            outcome = 'f';
                        std::ignore = write(ready[1], &outcome, 1);
                        std::ignore = read(until[0], &outcome, 1);
                    } // nothing left to flush, and its locks go
                    _exit(0);
                } catch (const SaveRefused& refusal) {
                    outcome = std::string_view(refusal.what()).find("in use by another game") != std::string_view::npos
                                  ? 'r'
                                  : 'x';
                }
            }
            std::ignore = write(ready[1], &outcome, 1);
            _exit(0);
        }
        close(ready[1]);
        close(until[0]);
        ender = until[1];
        if (read(ready[0], &outcome, 1) != 1)
            outcome = 'x';
        close(ready[0]);
    }
    ~SecondGame() { end(); }
    SecondGame(const SecondGame&) = delete;
    SecondGame& operator=(const SecondGame&) = delete;

    void end() {
        if (ender >= 0)
            close(std::exchange(ender, -1));
        if (process > 0)
            waitpid(std::exchange(process, -1), nullptr, 0);
    }

    bool wasRefused() const { return outcome == 'r'; }
    bool plays() const { return outcome == 'p'; }

    pid_t process = -1;
    int ender = -1;
    /// 'p' it plays, 'r' it was refused as the folder is in use, 'n' no network namespace could be made, else failed.
    char outcome = 'x';
};

/// Swaps two folders, each under the other's name, as one rename does.
bool swapped(const fs::path& one, const fs::path& other) {
    return syscall(SYS_renameat2, AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0;
}

ino_t inodeOf(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(SettingsTest, ASaveLandsOnlyInTheFolderHeldWhileAnotherGamesFolderIsSwappedWithIt) {
    const fs::path other = temporary.path() / "other";
    fs::create_directories(folder);
    const ino_t mine = inodeOf(folder);
    SecondGame second(other);
    ASSERT_TRUE(second.plays());
    if (!swapped(folder, other) || !swapped(folder, other))
        GTEST_SKIP() << "the file system cannot swap two folders";
    const ino_t theirs = inodeOf(other);
    int saved = 0;
    int refused = 0;
    {
        Settings first(folder);
        std::atomic<bool> done = false;
        std::thread swapper([&] {
            while (!done)
                swapped(folder, other);
        });
        for (int round = 1; round <= 300; ++round) {
            first.setInt("round", round);
            said([&] {
                if (first.flush())
                    ++saved;
                else if (first.lastFailure().starts_with("the folder was replaced while the game played, and another"))
                    ++refused;
            });
        }
        done = true;
        swapper.join();
        if (inodeOf(folder) != mine) {
            ASSERT_TRUE(swapped(folder, other));
        }
        first.setInt("round", 301);
        said([&] { EXPECT_TRUE(first.flush()); });
    }
    second.end();
    ASSERT_EQ(inodeOf(other), theirs);
    EXPECT_EQ(namesIn(other), std::vector<std::string>{"settings.json"}) << "the first game wrote in the second's";
    EXPECT_EQ(nlohmann::json::parse(contents(other / "settings.json")), (nlohmann::json{{"game", 2}}));
    EXPECT_EQ(nlohmann::json::parse(contents(current)).at("round"), 301);
    EXPECT_EQ(saved + refused, 300) << "each save that failed said that another game held the folder under its name";
    RecordProperty("saved", saved);
    RecordProperty("refused", refused);
}

TEST_F(SettingsTest, ANameHeldIsRefusedUnderEachOfItsNamesOnceItsFolderIsReplaced) {
    const fs::path link = temporary.path() / "link";
    const fs::path elsewhere = temporary.path() / "elsewhere";
    const auto replaceFolder = [&] {
        fs::rename(folder, temporary.path() / "moved");
        fs::create_directories(folder);
    };
    const auto pointLinkElsewhere = [&] {
        fs::remove(link);
        fs::create_directory_symlink(elsewhere, link);
    };
    struct Case {
        const char* what;
        fs::path held;
        std::function<void()> replace;
        fs::path tried;
        bool inAnotherNetworkNamespace = false;
    };
    const Case cases[] = {
        {"the folder a link leads to", link, replaceFolder, folder},
        {"the name with a trailing slash, through a link pointed elsewhere", link.string() + "/", pointLinkElsewhere,
         link},
        {"the name without one", link, pointLinkElsewhere, link.string() + "/"},
        {"from another network namespace", folder, replaceFolder, folder, true},
    };
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.what);
        fs::remove_all(temporary.path());
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        fs::create_directory_symlink(folder, link);
        const Settings first(fixture.held);
        fixture.replace();
        const SecondGame second(fixture.tried, fixture.inAnotherNetworkNamespace);
        if (second.outcome == 'n') {
            std::cout << "not tried, since this process may not make a network namespace: " << fixture.what << '\n';
            continue;
        }
        EXPECT_TRUE(second.wasRefused()) << "outcome " << second.outcome;
    }
}

TEST_F(SettingsTest, AHeldFolderMovedAwayOrReplacedIsSaidAsSuchAndTheSaveGoesUnderItsName) {
    struct Case {
        bool replaced; ///< Or moved away, with nothing in its place.
        const char* said;
    };
    const Case cases[] = {
        {true, "was replaced while the game played: the game saves in the one there now."},
        {false, "was moved away or removed while the game played: the game saves in a new one of that name."},
    };
    const fs::path moved = temporary.path() / "moved";
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.said);
        fs::remove_all(folder);
        fs::remove_all(moved);
        fs::create_directories(folder);
        // Read from the whole pending file of a flush that a kill cut short: that one stays in the old folder.
        std::ofstream(current) << R"({"coins": 1})";
        std::ofstream(folder / "settings.pending") << R"({"coins": 2})";
        Settings settings(folder);
        EXPECT_EQ(settings.getInt("coins"), 2);
        fs::rename(folder, moved);
        if (fixture.replaced)
            fs::create_directory(folder);
        settings.setInt("coins", 3);
        const std::string told = said([&] { EXPECT_TRUE(settings.flush()); });
        EXPECT_THAT(told, HasSubstr('"' + folder.string() + "\" " + fixture.said));
        EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"settings.json"});
        EXPECT_EQ(nlohmann::json::parse(contents(current)).at("coins"), 3);
        EXPECT_EQ(namesIn(moved), (std::vector<std::string>{"settings.json", "settings.pending"}));
    }
}

// Removed again and again while the game saves in it, the folder is made anew, and each save says no more than what
// became of it: a line that said that a save could not be made is taken back by the one that lands after it.
TEST_F(SettingsTest, AFolderRemovedAsTheGameSavesSaysOnceWhatBecameOfEachSave) {
    fs::create_directories(folder);
    Settings settings(folder);
    std::atomic<bool> done = false;
    std::thread remover([&] {
        for (int round = 0; !done; ++round) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
            std::this_thread::sleep_for(std::chrono::microseconds(round % 7 * 100));
        }
    });
    int failed = 0;
    bool owed = false; // a line said that the game could not save, and none has taken it back
    for (int round = 1; round <= 300; ++round) {
        settings.setInt("round", round);
        bool saved = false;
        const std::string told = said([&] { saved = settings.flush(); });
        SCOPED_TRACE(told);
        EXPECT_LE(std::ranges::count(told, '\n'), 1);
        if (saved) {
            EXPECT_THAT(told, testing::Not(HasSubstr("could not be saved")));
            EXPECT_EQ(told.find("after all") != std::string::npos, owed);
            owed = false;
        } else {
            ++failed;
            EXPECT_EQ(told.find("could not be saved") != std::string::npos, !owed) << "said once a run";
            owed = true;
        }
    }
    done = true;
    remover.join();
    settings.setInt("round", 301);
    said([&] { EXPECT_TRUE(settings.flush()); });
    EXPECT_EQ(nlohmann::json::parse(contents(current)).at("round"), 301);
    RecordProperty("failed", failed);
}

/// Where a store's folder is removed as the store syncs a file in it: at the first sync only, or at each.
struct RemovalAtSync {
    fs::path folder;
    bool atEach = false;
    bool done = false;
};
RemovalAtSync removal;

void removeAtSync(int, siginfo_t*, void* context) {
    auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
    const int file = static_cast<int>(registers.gregs[REG_RDI]);
    auto& result = registers.gregs[REG_RAX];
#elif defined(__aarch64__)
    const int file = static_cast<int>(registers.regs[0]);
    auto& result = registers.regs[0];
#endif
    if (removal.atEach || !std::exchange(removal.done, true)) {
        std::error_code ignored;
        fs::remove_all(removal.folder, ignored);
    }
    result = fdatasync(file) == 0 ? 0 : -errno; // the sync itself, by another call, which the filter lets through
}

/// Removes `folder` in the middle of each save of this process (or of its first), as it syncs its first file, as
/// another program might. False where this cannot be done here.
bool removeAtSyncs(const fs::path& folder, bool atEach) {
#if defined(__x86_64__) || defined(__aarch64__)
    removal = {.folder = folder, .atEach = atEach};
    struct sigaction action {};
    action.sa_sigaction = removeAtSync;
    action.sa_flags = SA_SIGINFO;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    return sigaction(SIGSYS, &action, nullptr) == 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    return false;
#endif
}

// A folder removed in the middle of a save is made anew at once and the save lands there; removed again in the new
// one, the save fails, and the last save of a game that is ending, as it lets go of its folder or as its store ends,
// promises no next save. A folder that was gone before the save and cannot be made anew is said as what stops it.
TEST_F(SettingsTest, AFolderRemovedUnderTheGameIsMadeAnewOrSaidAsWhatStopsIt) {
    /// Which save meets the removal: one in play, or the last, by letting go or by the store's end.
    enum class Save { InPlay, LettingGo, AtTheEnd };
    struct Case {
        const char* what;
        std::function<bool()> spoil; ///< False where it cannot be done here.
        Save save;
        bool saved;
        const char* said;
    };
    const Case cases[] = {
        {"removed once, as the game saves", [&] { return removeAtSyncs(folder, false); }, Save::InPlay, true,
         "was moved away or removed while the game played: the game saves in a new one of that name."},
        {"removed at every sync", [&] { return removeAtSyncs(folder, true); }, Save::InPlay, false,
         "the folder was removed as the game saved in it. The next save makes it anew."},
        {"removed at every sync, as the game lets go of it", [&] { return removeAtSyncs(folder, true); },
         Save::LettingGo, false, "the folder was removed as the game saved in it. Nothing is saved as the game ends."},
        {"removed at every sync, as the store ends", [&] { return removeAtSyncs(folder, true); }, Save::AtTheEnd, false,
         "the folder was removed as the game saved in it. Nothing is saved as the game ends."},
        {"removed before the save, with a file in the place of the folder that held it",
         [&] {
             fs::remove_all(folder.parent_path());
             std::ofstream(folder.parent_path()) << "in the way";
             return true;
         },
         Save::InPlay, false, "Not a directory. Move away the file that stands in the way of the folder."},
    };
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.what);
        fs::remove_all(folder.parent_path());
        fs::create_directories(folder);
        inChild([&] {
            std::optional<Settings> settings(std::in_place, folder);
            settings->setInt("coins", 7);
            if (!fixture.spoil()) {
                std::cout << "not tried, since this system lets no test remove a folder in the middle of a save\n";
                return;
            }
            std::optional<bool> saved; // the store's end returns nothing
            const std::string told = said([&] {
                switch (fixture.save) {
                case Save::InPlay: saved = settings->flush(); break;
                case Save::LettingGo: saved = settings->letGo(); break;
                case Save::AtTheEnd: settings.reset(); break;
                }
            });
            if (saved) {
                EXPECT_EQ(*saved, fixture.saved);
            }
            EXPECT_THAT(told, HasSubstr(fixture.said));
            EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
            if (fixture.saved) {
                EXPECT_EQ(nlohmann::json::parse(contents(current)).at("coins"), 7);
            }
        });
        std::error_code ignored;
        fs::remove(folder.parent_path(), ignored);
    }
}

// A folder that is not there is held by its name alone until the first save makes it, for this user alone: a game that
// cannot show itself makes nothing.
TEST_F(SettingsTest, NothingIsMadeBeforeTheFirstSave) {
    {
        Settings settings(folder);
        settings.setInt("coins", 1);
        EXPECT_THROW(Settings{folder}, SaveRefused);
        EXPECT_FALSE(fs::exists(folder.parent_path()));
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << "progress is this user's alone";
    }
    EXPECT_EQ(Settings(folder).getInt("coins"), 1);
}

TEST_F(SettingsTest, AFolderMadeOnlyByTheFirstSaveIsHeldFromThen) {
    std::ofstream(folder.parent_path()) << "in the way";
    Settings settings(folder);
    settings.setInt("coins", 1);
    said([&] { EXPECT_FALSE(settings.flush()); });
    fs::remove(folder.parent_path());
    EXPECT_TRUE(settings.flush());
    EXPECT_THROW(Settings{folder}, SaveRefused);
}

TEST_F(SettingsTest, AFolderThatCannotBeHeldStopsTheGameAtStart) {
    saveCoins(1);
    if (const std::string why = whyThePlayerCannotBeTried(); !why.empty())
        GTEST_SKIP() << why;
    // The player may open the files inside but not the folder itself, so another game could not be kept out.
    fs::permissions(folder, fs::perms::owner_exec);
    asPlayer([&] {
        try {
            Settings settings(folder);
            ADD_FAILURE() << "a game started on a folder that it cannot hold";
        } catch (const SaveRefused& refusal) {
            const std::string line = refusal.what();
            EXPECT_THAT(line, testing::AllOf(HasSubstr(folder.string()), HasSubstr("(Permission denied)"),
                                             HasSubstr("start again")));
            EXPECT_EQ(std::ranges::count(line, '\n'), 0) << line;
        }
    });
}

TEST_F(SettingsTest, ASaveThatCannotBeReadIsLeftAsItIsAndNothingIsSaved) {
    if (const std::string why = whyThePlayerCannotBeTried(); !why.empty())
        GTEST_SKIP() << why;
    saveCoins(1);
    saveCoins(2);
    const std::vector<std::string> names = namesIn(folder);
    const std::string stored[] = {contents(current), contents(lastGood)};
    for (const std::vector<fs::path>& unreadable : {std::vector{current}, std::vector{current, lastGood}}) {
        for (const fs::path& file : unreadable)
            fs::permissions(file, fs::perms::none);
        asPlayer([&] {
            std::optional<Settings> settings;
            const std::string message = said([&] { settings.emplace(folder); });
            EXPECT_THAT(message, HasSubstr("cannot be read (settings.json: Permission denied)"));
            EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
            settings->setInt("coins", 3);
            EXPECT_EQ(said([&] { EXPECT_FALSE(settings->flush()); }), "") << "said once is enough";
            EXPECT_EQ(settings->failuresReported(), 1) << "but the screen has to say it too";
        });
        EXPECT_EQ(namesIn(folder), names);
        EXPECT_EQ(contents(current), stored[0]);
        EXPECT_EQ(contents(lastGood), stored[1]);
        for (const fs::path& file : unreadable)
            EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
    }
}

TEST_F(SettingsTest, FailedWriteIsReportedOnceAndMadeUpForLater) {
    // Permissions would not stop root; a file where the folder should be stops anyone.
    std::ofstream(folder.parent_path()) << "in the way";
    {
        Settings settings(folder);
        settings.setInt("coins", 4);
        EXPECT_THAT(said([&] { EXPECT_FALSE(settings.flush()); }), HasSubstr("could not be saved"));
        EXPECT_EQ(said([&] { EXPECT_FALSE(settings.flush()); }), "");
        EXPECT_EQ(settings.failuresReported(), 1);
        EXPECT_EQ(settings.lastFailure(), "Not a directory");

        fs::remove(folder.parent_path());
        EXPECT_EQ(said([&] { EXPECT_TRUE(settings.flush()); }),
                  "The game has been saved in \"" + folder.string() + "\" after all.\n");
        EXPECT_EQ(settings.failuresReported(), 1);
        EXPECT_EQ(said([&] { EXPECT_TRUE(settings.flush()); }), "") << "taken back once";

        fs::remove(current);
        fs::create_directories(current / "in it");
        settings.setInt("coins", 5);
        const std::string message = said([&] { EXPECT_FALSE(settings.flush()); });
        EXPECT_THAT(message,
                    testing::AllOf(HasSubstr("could not be saved in \"" + folder.string() + "\": Is a directory."),
                                   HasSubstr("Move away the folder")));
        EXPECT_EQ(settings.failuresReported(), 2);
        EXPECT_EQ(settings.lastFailure(), "Is a directory");
        fs::remove_all(current);
    }
    EXPECT_EQ(Settings(folder).getInt("coins"), 5);
}

TEST_F(SettingsTest, AFileThatCannotBeMadeInAFolderThatIsThereIsNamed) {
    // Nobody can make a file in /proc, though the folder is there; the folder and "No such file" alone would disagree.
    Settings settings("/proc");
    settings.setInt("coins", 1);
    EXPECT_THAT(said([&] { EXPECT_FALSE(settings.flush()); }),
                HasSubstr("could not be saved in \"/proc\": settings.pending: No such file or directory."));
    // The notice on the screen names it too.
    EXPECT_EQ(settings.lastFailure(), "settings.pending: No such file or directory");
}

TEST_F(SettingsTest, FullDiskLeavesTheOldStateInPlace) {
    saveCoins(1);
    saveCoins(1);
    const std::vector<std::string> names = namesIn(folder);
    // A limit on the size of the files that a process writes stops a write at its first byte, or part of the way, as
    // a full disk does.
    for (const rlim_t room : {0, 64}) {
        inChild([&] {
            Settings settings(folder);
            for (int key = 0; key < 20; ++key)
                settings.setInt(std::to_string(key), key);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fewBytes{.rlim_cur = room, .rlim_max = room};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &fewBytes), 0);
            EXPECT_FALSE(settings.flush());
            EXPECT_EQ(settings.lastFailure(), "File too large");
            EXPECT_EQ(settings.lastRemedy(), "Free some space on its disk");
        });
        EXPECT_EQ(namesIn(folder), names) << "a working file was left beside the save, after " << room << " bytes";
        const Settings settings(folder);
        EXPECT_EQ(settings.getInt("coins"), 1);
        EXPECT_EQ(settings.getInt("19"), 0);
    }
}

/// Makes every hard link that this process asks for fail with `error`, as a file system without them answers.
bool refuseHardLinks(int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A file system without hard links (a memory card's, as a rule) refuses one with EPERM, or says that it has none: the
// last good copy is then written as a copy.
TEST_F(SettingsTest, WhereTheDiskHasNoHardLinksTheLastGoodCopyIsWrittenOut) {
    for (const int error : {EPERM, ENOTSUP, EMLINK}) {
        SCOPED_TRACE(std::strerror(error));
        fs::remove_all(folder);
        saveCoins(1);
        inChild([&] {
            ASSERT_TRUE(refuseHardLinks(error));
            saveCoins(2);
        });
        EXPECT_EQ(nlohmann::json::parse(contents(current)).at("coins"), 2);
        EXPECT_EQ(nlohmann::json::parse(contents(lastGood)).at("coins"), 1);
    }
}

TEST_F(SettingsTest, WhatStandsAtTheWorkingFileIsReplacedWithoutBeingFollowed) {
    const fs::path pending = folder / "settings.pending";
    const fs::path precious = temporary.path() / "precious";
    const std::function<void()> inTheWay[] = {
        [&] { fs::create_symlink(precious, pending); },
        [&] { fs::create_symlink(temporary.path() / "nowhere", pending); },
        [&] { ASSERT_EQ(mkfifo(pending.c_str(), 0644), 0); }, // opening it to write would wait for a reader
        [&] { fs::create_directories(pending / "in it"); },
    };
    for (int coins = 1; const auto& putInTheWay : inTheWay) {
        saveCoins(coins++);
        std::ofstream(precious) << "not ours";
        putInTheWay();
        inChild([&] {
            alarm(10); // ends a child that waits on a pipe, and fails the test
            Settings settings(folder);
            settings.setInt("coins", coins);
            EXPECT_EQ(said([&] { EXPECT_TRUE(settings.flush()); }), "");
        });
        EXPECT_EQ(contents(precious), "not ours");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary.path() / "nowhere"))) << "a link was followed";
        EXPECT_EQ(Settings(folder).getInt("coins"), coins);
    }
}

} // namespace
} // namespace engine
