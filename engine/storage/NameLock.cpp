#include "engine/storage/NameLock.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/socket.h>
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

enum class Claim { Held, Taken, NoLocks };

/// Binds `socket` to the name's address.
Claim claim(int socket, const std::string& name) {
    char address[64];
    const int length = std::snprintf(address, sizeof address, "quorvane/save/%016llx%016llx",
                                     static_cast<unsigned long long>(hashOf(name, 0xcbf29ce484222325u)),
                                     static_cast<unsigned long long>(hashOf(name, 0x84222325cbf29ce4u)));
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    std::memcpy(place.sun_path + 1, address, static_cast<std::size_t>(length)); // the leading 0 makes it abstract
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(length));
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&place), size) == 0)
        return Claim::Held;
    return errno == EADDRINUSE ? Claim::Taken : Claim::NoLocks;
}

} // namespace

NameLock::NameLock(const std::filesystem::path& folder) {
    // A socket bound to an address of the abstract namespace is the lock: the kernel lets one socket hold an address,
    // and frees it when the socket closes, also when its process is killed, with no file to clear after a crash.
    // Paths are often longer than an address, so the address is a hash of the path, 128 bits of it.
    held_ = true;
    for (const std::string& name : namesOf(folder)) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            break; // no sockets here: the lock on the folder itself still keeps a second game out
        const Claim claimed = claim(socket, name);
        if (claimed == Claim::Held) {
            sockets_.push_back(socket);
            continue;
        }
        ::close(socket);
        if (claimed == Claim::Taken) {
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
}

} // namespace engine
