#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// An open file or folder, with the syncing and locking that the standard streams lack. A folder opened once is the
/// same folder for as long as it is open: what is made, renamed or removed through it happens in that folder, wherever
/// it has been moved meanwhile, and never in another that has been put under its name.
/// Every failure throws std::system_error.
class File {
public:
    enum class Mode {
        Read,    ///< A regular file only: a pipe, a device or a folder under its name is refused, without waiting.
        Replace, ///< Created anew, for writing, once the caller has cleared its name: whatever stands there is refused.
        Folder,  ///< For syncing what was renamed in it, or for locking it.
    };

    File(const std::filesystem::path& path, Mode mode);
    /// The file `name` in `folder`, which is open as a Folder.
    File(const File& folder, const std::string& name, Mode mode);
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

    // For a folder: its own files, by their names in it.
    /// What stands under the name, a link not followed; `none` where that cannot be told.
    std::filesystem::file_type typeOf(const std::string& name) const;
    void rename(const std::string& from, const std::string& to);
    /// Gives the file `from` the second name `to`. False where the file system has no hard links.
    bool link(const std::string& from, const std::string& to);
    /// Removes a file, a link (not what it leads to) or an empty folder.
    void remove(const std::string& name);
    /// Whether the folder has been removed: nothing can be made in it any more.
    bool isRemoved() const;
    /// The name that it was opened by, which may lead elsewhere by now: for telling the player.
    const std::filesystem::path& path() const { return path_; }

private:
    File(int descriptor, std::filesystem::path path, Mode mode);
    /// Throws what failed on `name` in this folder.
    [[noreturn]] void fail(const char* what, const std::string& name, int error) const;

    int descriptor_;
    std::filesystem::path path_;
};

} // namespace engine
