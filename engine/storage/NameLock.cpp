#include "engine/storage/NameLock.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

std::string withoutTrailingSlash(std::string name) {
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    return name;
}

/// The folder as one string for every way of writing its name: "save", "./save/" and "/home/me/save" are the same
/// name. And, where a link stands on the way, the folder that it leads to now, so that the link and that folder are
/// one name too. The name as written is held as well: pointing the link elsewhere, or putting a folder in its place,
/// must not free the name for a second game.
std::vector<std::string> namesOf(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(folder, error);
    std::vector<std::string> names{withoutTrailingSlash(full.lexically_normal().string())};
    // Resolved as the system does, which follows a link before a ".." after it.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(full, error);
    if (!error && withoutTrailingSlash(resolved.string()) != names.front())
        names.push_back(withoutTrailingSlash(resolved.string()));
    return names;
}

/// FNV-1a, which every build computes alike: two versions of the game must meet on the same address.
std::uint64_t hashOf(const std::string& text, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3u;
    return hash;
}

/// The name's 128 bits, in letters that a file's name and an address may hold.
std::string keyOf(const std::string& name) {
    char key[33];
    std::snprintf(key, sizeof key, "%016llx%016llx", static_cast<unsigned long long>(hashOf(name, 0xcbf29ce484222325u)),
                  static_cast<unsigned long long>(hashOf(name, 0x84222325cbf29ce4u)));
    return key;
}

enum class Claim { Held, Taken, NoLocks };

/// Binds `socket` to the name's address in the abstract namespace: the kernel lets one socket hold an address, and
/// frees it when the socket closes, also when its process is killed. But each network namespace has addresses of its
/// own, as a sandbox that cuts the network has.
Claim claimAddress(int socket, const std::string& key) {
    const std::string address = "quorvane/save/" + key;
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    std::memcpy(place.sun_path + 1, address.data(), address.size()); // the leading 0 makes it abstract
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + address.size());
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&place), size) == 0)
        return Claim::Held;
    return errno == EADDRINUSE ? Claim::Taken : Claim::NoLocks;
}

/// Where the lock files of this user's games are: a fixed place that every game of the user sees, whatever its
/// network namespace and whatever its environment says ($XDG_RUNTIME_DIR and $TMPDIR differ between the games of one
/// user, or are not set), and that only this user may write in.
std::string lockFolder() {
    return "/tmp/quorvane-" + std::to_string(::geteuid()) + "-locks";
}

bool isSame(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Opens this user's lock folder, making it if it is not there. -1 if it cannot be had, or is not this user's alone:
/// another user could hold every name in it.
int openLockFolder() {
    const std::string path = lockFolder();
    ::mkdir(path.c_str(), 0700);
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (folder >= 0 && (::fstat(folder, &status) != 0 || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)) {
        ::close(folder);
        return -1;
    }
    return folder;
}

/// Takes an exclusive lock on the name's file in the lock folder, which every process that opens that file sees,
/// in every network namespace. The lock goes when the file closes, also when its process is killed; the file itself
/// is removed by whoever holds the lock, and a lock taken on a file that has meanwhile been removed, or on one in a
/// lock folder that has, is let go and taken again.
Claim claimFile(const std::string& key, NameLock::LockFile& held) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int folder = openLockFolder();
        if (folder < 0)
            return Claim::NoLocks;
        const int file = ::openat(folder, key.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file < 0) {
            ::close(folder);
            if (errno == ENOENT)
                continue; // the folder was removed after it was opened
            return Claim::NoLocks;
        }
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(file);
            ::close(folder);
            if (error == EINTR)
                continue;
            return error == EWOULDBLOCK ? Claim::Taken : Claim::NoLocks;
        }
        struct stat locked {};
        struct stat named {};
        struct stat openedFolder {};
        struct stat namedFolder {};
        if (::fstat(file, &locked) == 0 && ::fstatat(folder, key.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstat(folder, &openedFolder) == 0 && ::lstat(lockFolder().c_str(), &namedFolder) == 0 &&
            isSame(locked, named) && isSame(openedFolder, namedFolder)) {
            held = {.folder = folder, .file = file, .key = key};
            return Claim::Held;
        }
        ::close(file);
        ::close(folder);
    }
    return Claim::NoLocks;
}

} // namespace

NameLock::NameLock(const std::filesystem::path& folder) {
    // Two locks on each name, each of which leaves nothing behind when its process ends, however it ends: an address
    // of the abstract namespace, which every game in the network namespace sees, and a lock on a file in a place that
    // every game of this user sees, in any network namespace. A game is kept out if either is taken, so that only a
    // game that has another network namespace and another /tmp, both, meets neither. Paths are often longer than an
    // address, so the address and the file are named by a hash of the path, 128 bits of it.
    held_ = true;
    for (const std::string& name : namesOf(folder)) {
        const std::string key = keyOf(name);
        LockFile file;
        const Claim claimed = claimFile(key, file);
        if (claimed == Claim::Held)
            files_.push_back(file);
        if (claimed == Claim::Taken) {
            held_ = false;
            break;
        }
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            continue; // no sockets here: the lock on the file and the one on the folder itself still keep a game out
        const Claim bound = claimAddress(socket, key);
        if (bound == Claim::Held) {
            sockets_.push_back(socket);
            continue;
        }
        ::close(socket);
        if (bound == Claim::Taken) {
            held_ = false;
            break;
        }
    }
    if (!held_)
        release();
}

NameLock::~NameLock() {
    release();
}

void NameLock::release() {
    for (const int socket : sockets_)
        ::close(socket);
    sockets_.clear();
    // Removed while it is held, so that no game holds a file that has no name.
    for (const LockFile& file : files_) {
        ::unlinkat(file.folder, file.key.c_str(), 0);
        ::close(file.file);
        ::close(file.folder);
    }
    if (!files_.empty())
        ::rmdir(lockFolder().c_str()); // if no other game has a lock in it
    files_.clear();
}

} // namespace engine
