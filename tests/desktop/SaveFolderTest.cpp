#include "proj.desktop/SaveFolder.h"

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
    const Setting noDataFolder("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(saveFolder(), shared / "quorvane");
    {
        const Setting dataFolder("XDG_DATA_HOME", (home.path() / ".local" / "data").c_str());
        EXPECT_EQ(saveFolder(), home.path() / ".local" / "data" / "quorvane");
    }

    fs::remove(home.path() / ".local");
    const fs::path made = saveFolder();
    ASSERT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(fs::equivalent(made, shared / "quorvane"));
}

} // namespace
} // namespace desktop
