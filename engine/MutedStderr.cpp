// Keeps system libraries' grumbling about absent devices and damaged files off the player's terminal, while our own
// lines still get through.

#include "engine/MutedStderr.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace engine {
namespace {

std::mutex guard;
int mutings = 0;
int unmuted = -1; ///< Standard error as it was, while muted.

} // namespace

MutedStderr::MutedStderr() {
    const std::scoped_lock lock(guard);
    if (mutings++ > 0)
        return;
    unmuted = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (unmuted < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

MutedStderr::~MutedStderr() {
    const std::scoped_lock lock(guard);
    if (--mutings > 0 || unmuted < 0)
        return;
    dup2(unmuted, STDERR_FILENO);
    close(unmuted);
    unmuted = -1;
}

void writeToStderr(std::string_view text) {
    const std::scoped_lock lock(guard);
    const int descriptor = unmuted >= 0 ? unmuted : STDERR_FILENO;
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace engine
