// Where the desktop game keeps the player's progress: the desktop's own folder for data, and a name that no folder
// can have refused in one line, so that the game never saves somewhere unexpected or silently not at all.

#include "proj.desktop/SaveFolder.h"

#include "engine/storage/SaveRefused.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Sets a variable of the environment for a while.
class Setting {
public:
    Setting(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Setting() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SaveFolder, IsTheDesktopsFolderForDataEvenWhenItCannotBeMade) {
    // The store is then told where to save, fails there, and says so on screen, where a game that kept its progress
    // in memory would have said nothing.
    const TemporaryFolder home;
    const fs::path shared = home.path() / ".local" / "share";
    std::ofstream(home.path() / ".local") << "in the way";
    const Setting homeIs("HOME", home.path().c_str());
    // An empty or relative variable names no folder: taken as it stands, it would save wherever the game started.
    for (const char* data : {static_cast<const char*>(nullptr), "", "data", "./data"}) {
        SCOPED_TRACE(data ? '"' + std::string(data) + '"' : "unset");
        const Setting dataFolder("XDG_DATA_HOME", data);
        EXPECT_EQ(saveFolder(), shared / "quorvane");
    }
    {
        const Setting dataFolder("XDG_DATA_HOME", (home.path() / ".local" / "data").c_str());
        EXPECT_EQ(saveFolder(), home.path() / ".local" / "data" / "quorvane");
    }

    fs::remove(home.path() / ".local");
    const Setting unsetData("XDG_DATA_HOME", "");
    EXPECT_EQ(saveFolder(), shared / "quorvane");
    EXPECT_TRUE(fs::is_empty(home.path())) << "the store makes it, with the first save";
}

// Named through XDG_DATA_HOME or HOME, a folder is held to the limits of one named with --save-dir, and nothing is
// made.
TEST(SaveFolder, ADesktopsFolderThatNoFolderCanBeIsRefusedInOneLine) {
    const TemporaryFolder home;
    const std::string tooLong = home.path().string() + "/x/" + std::string(300, 'a');
    std::string deep = home.path().string();
    for (int part = 0; part < 20; ++part)
        deep += "/" + std::string(200, 'b');
    const struct {
        const char* data;
        const char* home;
        std::string said;
    } cases[] = {
        {tooLong.c_str(), home.path().c_str(),
         "XDG_DATA_HOME names: the part of the name that begins \"aaaaaaaaaaaaaaaa\" "
         "is 300 bytes long, and a folder's name may be at most 255 between slashes"},
        {nullptr, tooLong.c_str(), "HOME names: the part of the name that begins"},
        {"", deep.c_str(), "HOME names: the folder's full name would be"},
    };
    for (const auto& fixture : cases) {
        SCOPED_TRACE(fixture.said);
        const Setting dataFolder("XDG_DATA_HOME", fixture.data);
        const Setting homeIs("HOME", fixture.home);
        try {
            saveFolder();
            ADD_FAILURE() << "taken";
        } catch (const engine::SaveRefused& refusal) {
            const std::string line = refusal.what();
            EXPECT_NE(line.find(fixture.said), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST(SaveFolder, ANameThatNoFolderCanHaveIsRefusedUpToTheLastByteAllowed) {
    const TemporaryFolder here;
    const fs::path started = fs::current_path();
    fs::current_path(here.path());
    // The full name counts from here, and leaves room for a file's name of 255 bytes after a slash.
    const std::size_t room = 4096 - 1 - 1 - 255 - here.path().native().size() - 1;
    // A name of `length` bytes, in parts of 200 between slashes.
    const auto ofLength = [](std::size_t length) {
        std::string name(length, 'c');
        for (std::size_t slash = 200; slash < length; slash += 201)
            name[slash] = '/';
        return name;
    };
    const struct {
        std::string name;
        bool taken;
    } cases[] = {
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
        {"x/" + std::string(256, 'a') + "/y", false},
        {"/" + std::string(300, 'a'), false},
        {ofLength(room), true},
        {ofLength(room + 1), false},
        {here.path().string() + "/" + ofLength(room), true}, // a full name, alike
        {here.path().string() + "/" + ofLength(room + 1), false},
    };
    for (const auto& [name, taken] : cases) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        if (taken)
            EXPECT_EQ(namedSaveFolder(name), name);
        else
            EXPECT_THROW(namedSaveFolder(name), std::invalid_argument);
    }
    EXPECT_TRUE(fs::is_empty(here.path())) << "nothing is made";
    fs::current_path(started);
}

} // namespace
} // namespace desktop
