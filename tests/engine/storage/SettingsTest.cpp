#include "engine/storage/Settings.h"

#include "support/TemporaryFolder.h"

#include <climits>
#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

    TemporaryFolder temporary;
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
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Settings settings(folder);
            for (int state = settings.getInt("0") + 1;; ++state) {
                for (int key = 0; key < keyCount; ++key)
                    settings.setInt(std::to_string(key), state);
                if (!settings.flush() || write(reports[1], &state, sizeof state) < 0)
                    _exit(1);
            }
        }
        close(reports[1]);
        int flushed = 0;
        const bool started = read(reports[0], &flushed, sizeof flushed) > 0;
        usleep(round * 53);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
        }
        close(reports[0]);
        ASSERT_TRUE(started);

        std::optional<Settings> settings;
        ASSERT_EQ(said([&] { settings.emplace(folder); }), "");
        const int state = settings->getInt("0");
        ASSERT_THAT(state, testing::AnyOf(flushed, flushed + 1));
        for (int key = 0; key < keyCount; ++key)
            ASSERT_EQ(settings->getInt(std::to_string(key)), state);
    }
}

TEST_F(SettingsTest, DamagedFileIsSetAsideAndTheLastGoodOneServes) {
    // A value of a type that no store writes stands for something that would be lost if it were dropped.
    const std::string damages[] = {"",
                                   "{\"coins\": 2",
                                   std::string("\xff\0\x89PNG", 6),
                                   "[1]",
                                   std::string(100000, '['),
                                   R"({"coins": "100000"})",
                                   R"({"coins": 2, "firstlaunch": "true"})",
                                   R"({"coins": 2, "skins": [1], "name": null})",
                                   R"({"coins": true})",
                                   std::string(2 << 20, ' ') + "{}"};
    Settings examples({});
    examples.setInt("coins", 0);
    const auto coinsRead = [&] {
        Settings settings(folder);
        settings.requireTypes(examples);
        return settings.getInt("coins");
    };
    for (const std::string& damage : damages) {
        saveCoins(1);
        saveCoins(2);
        std::ofstream(current) << damage;

        const std::string message = said([&] { EXPECT_EQ(coinsRead(), 1); });
        EXPECT_THAT(message, HasSubstr("last good"));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1);
        EXPECT_EQ(said([&] { EXPECT_EQ(coinsRead(), 1); }), "");
    }
    for (int number = 1; const std::string& damage : damages)
        EXPECT_TRUE(contents(current.string() + ".damaged-" + std::to_string(number++)) == damage);
}

TEST_F(SettingsTest, WhatIsNoRegularFileIsSetAsideUnread) {
    saveCoins(1);
    saveCoins(2);
    fs::remove(current);
    ASSERT_EQ(mkfifo(current.c_str(), 0644), 0); // opening it to read would wait for a writer
    EXPECT_THAT(said([&] { EXPECT_EQ(Settings(folder).getInt("coins"), 1); }), HasSubstr("last good"));
    EXPECT_TRUE(fs::is_fifo(current.string() + ".damaged-1"));

    fs::create_symlink("/dev/zero", current); // endless
    fs::remove(lastGood);
    fs::create_directory(lastGood);
    EXPECT_THAT(said([&] { EXPECT_EQ(Settings(folder).getInt("coins"), 0); }), HasSubstr("afresh"));
    EXPECT_TRUE(fs::is_symlink(current.string() + ".damaged-2"));
}

TEST_F(SettingsTest, WithNoGoodFileLeftItStartsAfresh) {
    fs::create_directories(current);
    std::ofstream(lastGood) << "garbage";
    EXPECT_THAT(said([&] { saveCoins(3); }), HasSubstr("afresh"));
    EXPECT_EQ(Settings(folder).getInt("coins"), 3);
    EXPECT_EQ(contents(lastGood.string() + ".damaged-1"), "garbage");
}

TEST_F(SettingsTest, NumbersAreReadAsTheNearestIntThatThereIs) {
    fs::create_directories(folder);
    std::ofstream(current) << R"({"huge": 18446744073709551615, "low": -1e300, "almost": 2.99, "half": -2.5})";
    const Settings settings(folder);
    EXPECT_EQ(settings.getInt("huge"), INT_MAX);
    EXPECT_EQ(settings.getInt("low"), INT_MIN);
    EXPECT_EQ(settings.getInt("almost"), 3);
    EXPECT_EQ(settings.getInt("half"), -3);
}

TEST_F(SettingsTest, WhileAStoreLivesNoOtherCanUseItsFolder) {
    saveCoins(1);
    {
        Settings first(folder);
        first.setInt("coins", 3);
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

TEST_F(SettingsTest, FailedWriteIsReportedOnceAndMadeUpForLater) {
    // Permissions would not stop root; a file where the folder should be stops anyone.
    std::ofstream(folder.parent_path()) << "in the way";
    {
        Settings settings(folder);
        settings.setInt("coins", 4);
        EXPECT_THAT(said([&] { EXPECT_FALSE(settings.flush()); }), HasSubstr("could not be saved"));
        EXPECT_EQ(said([&] { EXPECT_FALSE(settings.flush()); }), "");

        fs::remove(folder.parent_path());
        EXPECT_TRUE(settings.flush());
    }
    EXPECT_EQ(Settings(folder).getInt("coins"), 4);
}

TEST_F(SettingsTest, FullDiskLeavesTheOldStateInPlace) {
    saveCoins(1);
    fs::create_symlink("/dev/full", folder / "settings.pending");
    {
        Settings settings(folder);
        settings.setInt("coins", 2);
        EXPECT_THAT(said([&] { EXPECT_FALSE(settings.flush()); }), HasSubstr("could not be saved"));
    }
    EXPECT_EQ(Settings(folder).getInt("coins"), 1);
}

} // namespace
} // namespace engine
