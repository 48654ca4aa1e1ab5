#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// An open file or folder, with the syncing and locking that the standard streams lack.
/// Every failure throws std::system_error.
class File {
public:
    enum class Mode { Read, Replace };

    File(const std::filesystem::path& path, Mode mode);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string readAll();
    void write(std::string_view bytes);
    /// Returns once what was written, or renamed in a folder, would survive a power cut.
    void sync();
    /// Waits for other processes' locks, and holds its own until closed. Does nothing where there are no locks.
    void lock();

private:
    int descriptor_;
};

} // namespace engine
