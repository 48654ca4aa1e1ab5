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

namespace engine {
namespace {

/// The folder as one string for every way of naming it: "save", "./save/" and a link to it are the same name.
std::string nameOf(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::weakly_canonical(folder, error);
    if (error)
        full = std::filesystem::absolute(folder, error).lexically_normal();
    std::string name = full.string();
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    return name;
}

/// FNV-1a, which every build computes alike: two versions of the game must meet on the same address.
std::uint64_t hashOf(const std::string& text, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3u;
    return hash;
}

} // namespace

NameLock::NameLock(const std::filesystem::path& folder) {
    // A socket bound to an address of the abstract namespace is the lock: the kernel lets one socket hold an address,
    // and frees it when the socket closes, also when its process is killed, with no file to clear after a crash.
    // Paths are often longer than an address, so the address is a hash of the path, 128 bits of it.
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        held_ = true; // no sockets here: the lock on the folder itself still keeps a second game out
        return;
    }
    const std::string name = nameOf(folder);
    char address[64];
    const int length = std::snprintf(address, sizeof address, "quorvane/save/%016llx%016llx",
                                     static_cast<unsigned long long>(hashOf(name, 0xcbf29ce484222325u)),
                                     static_cast<unsigned long long>(hashOf(name, 0x84222325cbf29ce4u)));
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    std::memcpy(place.sun_path + 1, address, static_cast<std::size_t>(length)); // the leading 0 makes it abstract
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(length));
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&place), size) == 0) {
        held_ = true;
        return;
    }
    held_ = errno != EADDRINUSE;
    ::close(socket_);
    socket_ = -1;
}

NameLock::~NameLock() {
    if (socket_ >= 0)
        ::close(socket_);
}

} // namespace engine
