// Files and folders by their descriptors, with the syncing and locking that the standard streams lack.

#include "engine/storage/File.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

/// Makes a system call, again if a signal interrupts it.
auto checked(auto call) {
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category());
    }
}

int flagsOf(File::Mode mode) {
    switch (mode) {
    // Opening a pipe for reading would wait for a writer, for ever.
    case File::Mode::Read: return O_RDONLY | O_NONBLOCK;
    // A link in place of a working file would have the game empty or create whatever it points to, and opening a pipe
    // for writing would wait for a reader. Only a file made here and now is written: a second name of another file,
    // put in place after the caller cleared the name, would otherwise have that file emptied.
    case File::Mode::Replace: return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK;
    case File::Mode::Folder: return O_RDONLY | O_DIRECTORY;
    }
    return O_RDONLY;
}

/// Opens `name` relative to `folder` (AT_FDCWD for none). A folder's name alone would not tell which of its files
/// could not be opened or made.
int opened(int folder, const std::filesystem::path& name, const std::filesystem::path& shown, File::Mode mode) {
    try {
        return checked([&] { return ::openat(folder, name.c_str(), flagsOf(mode) | O_CLOEXEC, 0644); });
    } catch (const std::system_error& error) {
        throw std::filesystem::filesystem_error("cannot open", shown, error.code());
    }
}

} // namespace

File::File(const std::filesystem::path& path, Mode mode) : File(opened(AT_FDCWD, path, path, mode), path, mode) {}

File::File(const File& folder, const std::string& name, Mode mode)
    : File(opened(folder.descriptor_, name, folder.path_ / name, mode), folder.path_ / name, mode) {}

File::File(int descriptor, std::filesystem::path path, Mode mode) : descriptor_(descriptor), path_(std::move(path)) {
    struct stat status {};
    if (mode != Mode::Folder && (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor_);
        throw std::filesystem::filesystem_error("not a file", path_, std::make_error_code(std::errc::invalid_argument));
    }
}

File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

File::~File() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::string File::readAll(std::size_t most) {
    // Sized from the file at once: grown a block at a time, a tune of a megabyte was copied and faulted in over and
    // over, some milliseconds on the frame that started it. A file that grows meanwhile is still read to its end.
    struct stat status {};
    const std::size_t expected = ::fstat(descriptor_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    if (expected > most)
        throw std::system_error(std::make_error_code(std::errc::file_too_large));
    // A byte past the limit tells a file of `most` bytes from a longer one; no file is longer than a limit of all
    // that memory can hold, which has no byte past it.
    const std::size_t room = most == std::numeric_limits<std::size_t>::max() ? most : most + 1;
    std::string bytes(expected + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, room));
        const ssize_t count =
            checked([&] { return ::read(descriptor_, bytes.data() + filled, bytes.size() - filled); });
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
        if (filled > most)
            throw std::system_error(std::make_error_code(std::errc::file_too_large));
    }
    bytes.resize(filled);
    return bytes;
}

std::string File::read(std::size_t count) {
    std::string bytes;
    std::array<char, 4096> block{};
    // Block by block, so that a count that a damaged file gives sets aside no more than the file holds.
    while (bytes.size() < count) {
        const std::size_t wanted = std::min(block.size(), count - bytes.size());
        const ssize_t got = checked([&] { return ::read(descriptor_, block.data(), wanted); });
        if (got == 0)
            break;
        bytes.append(block.data(), static_cast<std::size_t>(got));
    }
    return bytes;
}

void File::write(std::string_view bytes) {
    while (!bytes.empty())
        bytes.remove_prefix(checked([&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
}

void File::sync() {
    // Some file systems cannot sync a folder, and say so with EINVAL; there is nothing more to be done on those.
    checked([&] { return ::fsync(descriptor_) == 0 || errno == EINVAL ? 0 : -1; });
}

bool File::tryLock() {
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            return true; // no locks here
    }
    return true;
}

bool File::isSameAs(const File& other) const {
    struct stat mine {};
    struct stat theirs {};
    if (::fstat(descriptor_, &mine) != 0 || ::fstat(other.descriptor_, &theirs) != 0)
        throw std::system_error(errno, std::generic_category());
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

std::filesystem::file_type File::typeOf(const std::string& name) const {
    using enum std::filesystem::file_type;
    struct stat status {};
    if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? not_found : none;
    switch (status.st_mode & S_IFMT) {
    case S_IFREG: return regular;
    case S_IFDIR: return directory;
    case S_IFLNK: return symlink;
    case S_IFIFO: return fifo;
    case S_IFSOCK: return socket;
    case S_IFCHR: return character;
    case S_IFBLK: return block;
    default: return unknown;
    }
}

void File::rename(const std::string& from, const std::string& to) {
    // Either name may be the one at fault: both are given, as the standard library gives them.
    if (::renameat(descriptor_, from.c_str(), descriptor_, to.c_str()) != 0)
        throw std::filesystem::filesystem_error("cannot rename", path_ / from, path_ / to,
                                                std::error_code(errno, std::generic_category()));
}

bool File::link(const std::string& from, const std::string& to) {
    if (::linkat(descriptor_, from.c_str(), descriptor_, to.c_str(), 0) == 0)
        return true;
    if (errno == EPERM || errno == ENOTSUP || errno == EMLINK)
        return false;
    fail("cannot link", from, errno);
}

void File::remove(const std::string& name) {
    if (::unlinkat(descriptor_, name.c_str(), 0) == 0)
        return;
    if (errno != EISDIR || ::unlinkat(descriptor_, name.c_str(), AT_REMOVEDIR) != 0)
        fail("cannot remove", name, errno);
}

bool File::isRemoved() const {
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 && status.st_nlink == 0;
}

void File::fail(const char* what, const std::string& name, int error) const {
    throw std::filesystem::filesystem_error(what, path_ / name, std::error_code(error, std::generic_category()));
}

} // namespace engine
