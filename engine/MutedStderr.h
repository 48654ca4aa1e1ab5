#pragma once

#include <string_view>

namespace engine {

/// While one lives, what system libraries write to standard error is dropped. They grumble there at length when they
/// probe for a device that is absent, or meet a damaged file; the player should get one line from us instead.
/// Any thread may mute; standard error speaks again once the last has finished.
class MutedStderr {
public:
    MutedStderr();
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
};

/// Writes to standard error even while it is muted: this is how our own lines get through.
void writeToStderr(std::string_view text);

} // namespace engine
