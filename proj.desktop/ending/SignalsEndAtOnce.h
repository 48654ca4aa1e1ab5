// An interrupt or a termination before the game's first frame, which nothing would read as a close.

#pragma once

#include <csignal>

namespace desktop {

/// SDL takes SIGINT and SIGTERM as its events start and turns them into a close, which only the main loop reads: from
/// then until the first frame, a game that waited for its display, its driver or its first scene would go on deaf to
/// both, and then play. While one of these lives, each ends the game at once, as it ends a program that takes neither,
/// with nothing saved; after `handBack`, it is SDL's close again. A signal that SDL left alone, as one that the game
/// was started to ignore, stays as it was.
class SignalsEndAtOnce {
public:
    /// Starts SDL's events, and takes from SDL the signals that it took.
    SignalsEndAtOnce();
    ~SignalsEndAtOnce();
    SignalsEndAtOnce(const SignalsEndAtOnce&) = delete;
    SignalsEndAtOnce& operator=(const SignalsEndAtOnce&) = delete;

    /// Gives SDL back the signals, for the loop that reads its close: before the first frame.
    void handBack();

private:
    struct Taken {
        int signal;
        struct sigaction sdls; ///< SDL's handler, where SDL set one.
        bool fromSdl = false;
    };
    Taken taken_[2] = {{.signal = SIGINT, .sdls = {}}, {.signal = SIGTERM, .sdls = {}}};
};

} // namespace desktop
