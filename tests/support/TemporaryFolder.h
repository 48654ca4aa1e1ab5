#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder of a test's own, removed with all it holds when the test is over.
///
/// A death test's child runs the test program anew, up to the statement that ends it, and ends without destructors:
/// a folder made there would stay. So every folder of a test program is made in one folder of the program's, which
/// the program removes as it ends, and a child finds that folder named in the environment that it inherits.
class TemporaryFolder {
public:
    TemporaryFolder() : TemporaryFolder(programsFolder()) {}
    /// In `parent`, which outlives it, rather than in the program's folder.
    explicit TemporaryFolder(const std::filesystem::path& parent) : path_(made(parent)) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    static std::filesystem::path made(const std::filesystem::path& parent) {
        std::string name = parent / "quorvane-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make " + name);
        return name;
    }

    /// The program's folder, or the one that a death test's child inherits.
    class ProgramsFolder {
    public:
        ProgramsFolder() {
            if (const char* inherited = std::getenv(variable)) {
                path = inherited;
                return;
            }
            path = made(std::filesystem::temp_directory_path());
            // Others may pass through, as a test that drops root's rights to a player's has to.
            chmod(path.c_str(), 0711);
            setenv(variable, path.c_str(), 1);
            owner = getpid();
        }
        ~ProgramsFolder() {
            // Not in a child that was forked and ended normally: its parent goes on in the folder.
            if (owner != getpid())
                return;
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        ProgramsFolder(const ProgramsFolder&) = delete;
        ProgramsFolder& operator=(const ProgramsFolder&) = delete;

        std::filesystem::path path;

    private:
        static constexpr const char* variable = "QUORVANE_TESTS_FOLDER";
        pid_t owner = 0;
    };

    static const std::filesystem::path& programsFolder() {
        static const ProgramsFolder folder;
        return folder.path;
    }

    std::filesystem::path path_;
};
