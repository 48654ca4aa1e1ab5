#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// An open file or folder, with the syncing and locking that the standard streams lack.
/// Every failure throws std::system_error.
class File {
public:
    enum class Mode {
        Read,    ///< A regular file only: a pipe, a device or a folder under its name is refused, without waiting.
        Replace, ///< Created anew, for writing, once the caller has cleared its name: whatever stands there is refused.
        Folder,  ///< For syncing what was renamed in it, or for locking it.
    };

    File(const std::filesystem::path& path, Mode mode);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&&) = delete;

    /// Refuses a file of more than `most` bytes.
    std::string readAll(std::size_t most);
    /// The next `count` bytes, or fewer where the file ends: for a reader that heeds only some of a file.
    std::string read(std::size_t count);
    void write(std::string_view bytes);
    /// Returns once what was written, or renamed in a folder, would survive a power cut.
    void sync();
    /// Takes a lock that no other open file of this name can take until this one is closed, in this process or
    /// another. False if another holds it; true where the file system has no locks.
    bool tryLock();
    /// Whether both are open on the same file or folder, as a name that now leads elsewhere would not tell.
    bool isSameAs(const File& other) const;

private:
    int descriptor_;
};

} // namespace engine
