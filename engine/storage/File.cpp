#include "engine/storage/File.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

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

} // namespace

File::File(const std::filesystem::path& path, Mode mode) {
    const int flags = mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    descriptor_ = checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0644); });
}

File::~File() {
    ::close(descriptor_);
}

std::string File::readAll() {
    std::string bytes;
    std::array<char, 4096> block{};
    while (const ssize_t count = checked([&] { return ::read(descriptor_, block.data(), block.size()); }))
        bytes.append(block.data(), count);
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

void File::lock() {
    ::flock(descriptor_, LOCK_EX);
}

} // namespace engine
