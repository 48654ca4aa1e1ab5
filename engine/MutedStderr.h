#pragma once

namespace engine {

/// While one lives, what is written to standard error is dropped. System libraries grumble there at length when
/// they probe for a device that is absent; the player should get one line from us instead.
class MutedStderr {
public:
    MutedStderr();
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int saved_;
};

} // namespace engine
