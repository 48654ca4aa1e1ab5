// How a save folder's name is held: by an abstract address, and by a locked file in each folder of lock files.

#include "engine/storage/NameLock.h"

#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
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

bool isSame(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the folder open as `folder` is this user's, and nobody else has the rights of `others` in it.
bool isThisUsers(int folder, mode_t others) {
    struct stat status {};
    return ::fstat(folder, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & others) == 0;
}

/// Opens the folder of lock files, making what is missing of it below its base, each part of it this user's, no link,
/// and none that another user may write in, and adding each folder that it made to `made`. -1 if it cannot be had, or
/// is not this user's alone: another user could hold every name in it, or swap it for one of theirs. The base of a
/// shared place is anyone's, as /tmp is.
int openLockFolder(const NameLock::Place& place, bool isOwn, std::vector<std::filesystem::path>& made) {
    int folder = ::open(place.base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (isOwn ? O_NOFOLLOW : 0));
    if (folder >= 0 && isOwn && !isThisUsers(folder, 022)) {
        ::close(folder);
        return -1;
    }
    std::filesystem::path reached = place.base;
    for (auto part = place.below.begin(); folder >= 0 && part != place.below.end(); ++part) {
        reached /= *part;
        int inner = -1;
        // Made again where a game that let go removed it between the two: a place that could not be had for that
        // would send this game to another one, where it meets none of the games on its name.
        for (int attempt = 0; attempt < 100 && inner < 0; ++attempt) {
            if (::mkdirat(folder, part->c_str(), 0700) == 0 && std::ranges::find(made, reached) == made.end())
                made.push_back(reached);
            inner = ::openat(folder, part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0 && errno != ENOENT)
                break;
        }
        ::close(folder);
        folder = inner;
        // The lock files' own folder is read by nobody else either: the names in it would say what this user plays.
        if (folder >= 0 && !isThisUsers(folder, std::next(part) == place.below.end() ? 077 : 022)) {
            ::close(folder);
            folder = -1;
        }
    }
    return folder;
}

/// Whether the file held is still the one under its name in its folder.
bool isNamed(const NameLock::LockFile& held) {
    struct stat locked {};
    struct stat named {};
    return ::fstat(held.file, &locked) == 0 &&
           ::fstatat(held.folder, held.key.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && isSame(locked, named);
}

/// And its folder still the one under the folder's name: a lock on a file that has been removed, or in a folder that
/// has, keeps out no game that comes after.
bool isStillNamed(const NameLock::LockFile& held) {
    struct stat folder {};
    struct stat named {};
    return isNamed(held) && ::fstat(held.folder, &folder) == 0 && ::lstat(held.place.c_str(), &named) == 0 &&
           isSame(folder, named);
}

/// Takes an exclusive lock on the name's file in the lock folder, which every process that opens that file sees,
/// in every network namespace. The lock goes when the file closes, also when its process is killed; the file itself
/// is removed by whoever holds the lock, and a lock taken on a file that has meanwhile been removed, or on one in a
/// lock folder that has, is let go and taken again.
Claim claimFile(const NameLock::Place& place, bool isOwn, const std::string& key, NameLock::LockFile& held,
                std::vector<std::filesystem::path>& made) {
    constexpr int mostWaitsForAHolder = 20;
    int heldBySomeone = 0;
    for (int attempt = 0; attempt < 100 + mostWaitsForAHolder; ++attempt) {
        const int folder = openLockFolder(place, isOwn, made);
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
            if (error != EWOULDBLOCK)
                return Claim::NoLocks;
            // A game that lets go holds each file that killed games left for as long as it takes to remove it: a
            // holder that keeps the file for some milliseconds is a game that plays on the name.
            if (++heldBySomeone == mostWaitsForAHolder)
                return Claim::Taken;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        held = {.place = place.base / place.below, .folder = folder, .file = file, .key = key};
        if (isStillNamed(held))
            return Claim::Held;
        ::close(file);
        ::close(folder);
    }
    return Claim::NoLocks;
}

/// Removes the lock files in `folder` that no game holds, which games that were killed left.
void removeLeftovers(int folder) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (entries == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        NameLock::LockFile left{.folder = folder, .key = entry->d_name};
        if (left.key.size() != 32 || left.key.find_first_not_of("0123456789abcdef") != std::string::npos)
            continue;
        left.file = ::openat(folder, left.key.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (left.file < 0)
            continue;
        // Removed, as every lock file is, only by whoever holds it: a game that takes it meanwhile finds it gone.
        if (::flock(left.file, LOCK_EX | LOCK_NB) == 0 && isNamed(left))
            ::unlinkat(folder, left.key.c_str(), 0);
        ::close(left.file);
    }
    ::closedir(entries);
}

/// This user's id outside the user namespace that the process is in: a sandbox that maps the player to root still
/// shares /tmp and the home with the player's other games, and has to meet them under the same names. One level out
/// is all that the namespace tells; where it tells nothing, the id within it.
uid_t idOutsideTheUserNamespace(uid_t inside) {
    std::FILE* map = std::fopen("/proc/self/uid_map", "re");
    if (map == nullptr)
        return inside;
    unsigned long first = 0;
    unsigned long outside = 0;
    unsigned long count = 0;
    uid_t found = inside;
    while (std::fscanf(map, "%lu %lu %lu", &first, &outside, &count) == 3) {
        if (inside >= first && inside - first < count) {
            found = static_cast<uid_t>(outside + (inside - first));
            break;
        }
    }
    std::fclose(map);
    return found;
}

} // namespace

NameLock::Places NameLock::Places::ofThisUser() {
    const uid_t user = idOutsideTheUserNamespace(::geteuid());
    Places places{.shared = {.base = "/tmp", .below = "quorvane-" + std::to_string(user) + "-locks"}};
    // A relative runtime folder names a different place from each folder that a game starts in.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
        places.own.push_back({.base = runtime, .below = "quorvane-locks"});
    // The home that the user database gives, rather than $HOME, which two games of one user may be given apart.
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> text(1 << 14);
    if (::getpwuid_r(user, &entry, text.data(), text.size(), &found) == 0 && found != nullptr &&
        found->pw_dir[0] == '/')
        places.own.push_back({.base = found->pw_dir, .below = ".local/share/quorvane-locks"});
    return places;
}

NameLock::NameLock(const std::filesystem::path& folder, Places places)
    : places_(std::move(places)), name_(folder.string()) {
    // Two locks on each name, each of which leaves nothing behind when its process ends, however it ends: an address
    // of the abstract namespace, which every game in the network namespace sees, and a lock on a file in a place that
    // every game of this user sees, in any network namespace. A game is kept out if either is taken, so that only a
    // game that has another network namespace and another /tmp, both, meets neither. Paths are often longer than an
    // address, so the address and the file are named by a hash of the path, 128 bits of it.
    held_ = true;
    for (const std::string& name : namesOf(folder)) {
        const std::string key = keyOf(name);
        keys_.push_back(key);
        if (!claimFiles(key)) {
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
    if (held_)
        sayIfNoFile();
    else
        release();
}

NameLock::~NameLock() {
    release();
}

bool NameLock::claimFiles(const std::string& key) {
    const auto claim = [&](const Place& place, bool isOwn) {
        const auto isHere = [&](const LockFile& file) {
            return file.key == key && file.place == place.base / place.below;
        };
        if (std::ranges::any_of(files_, isHere))
            return Claim::Held;
        LockFile file;
        const Claim claimed = claimFile(place, isOwn, key, file, made_);
        if (claimed == Claim::Held)
            files_.push_back(file);
        return claimed;
    };
    // Held in every place that can be had, not only in the first: another user's folder under the shared name may go
    // while a game plays, and a game started then finds the shared place free where the first found it taken. Games
    // of one user whose environments differ see different places of their own. Two games that have any place in
    // common meet there.
    std::vector<std::pair<const Place*, bool>> all{{&places_.shared, false}};
    for (const Place& own : places_.own)
        all.emplace_back(&own, true);
    for (const auto& [place, isOwn] : all) {
        if (claim(*place, isOwn) == Claim::Taken) {
            taken_ = true;
            return false;
        }
    }
    return true;
}

void NameLock::sayIfNoFile() {
    // A name that another game took while its lock files were gone is said by the save that it refuses, which names
    // that game: no place is at fault.
    if (said_ || !files_.empty() || taken_)
        return;
    said_ = true;
    warn("A second game on %s in another network namespace will not be refused: %s is not this user's alone, and no "
         "folder of this user's own can hold lock files.",
         quotedName(name_).c_str(), quotedName((places_.shared.base / places_.shared.below).string()).c_str());
}

void NameLock::renew() {
    if (!held_)
        return;
    std::erase_if(files_, [](const LockFile& file) {
        if (isStillNamed(file))
            return false;
        // Left as it is: its name may be another game's lock file by now.
        ::close(file.file);
        ::close(file.folder);
        return true;
    });
    // A key that another game has taken meanwhile keeps it out no longer, but the store still writes only into the
    // folder that it holds, and into the one under the name only if no other game holds that.
    for (const std::string& key : keys_)
        claimFiles(key);
    sayIfNoFile();
}

void NameLock::release() {
    for (const int socket : sockets_)
        ::close(socket);
    sockets_.clear();
    // First the files that killed games left, while this one's own are held and so passed over: the folder stays
    // small, however many games on however many names were killed, and not only once a game plays on each name again.
    std::vector<std::filesystem::path> places;
    for (const LockFile& file : files_) {
        if (std::ranges::find(places, file.place) == places.end()) {
            places.push_back(file.place);
            removeLeftovers(file.folder);
        }
    }
    // Removed while it is held, so that no game holds a file that has no name.
    for (const LockFile& file : files_) {
        if (isNamed(file))
            ::unlinkat(file.folder, file.key.c_str(), 0);
        ::close(file.file);
        ::close(file.folder);
    }
    for (const std::filesystem::path& place : places)
        ::rmdir(place.c_str()); // if no other game has a lock in it
    // And the folders that were made for them, the deepest first, where nothing else has been put in them since: a
    // game that ends before it saves leaves the player's home as it found it.
    std::for_each(made_.rbegin(), made_.rend(), [](const std::filesystem::path& made) { ::rmdir(made.c_str()); });
    made_.clear();
    files_.clear();
    keys_.clear();
    held_ = false;
}

} // namespace engine
