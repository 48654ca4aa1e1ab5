// What the game does when its connection to the display breaks.

#pragma once

#include <future>

namespace desktop {

/// What the game does when its connection to the display breaks, as when the X server ends or the ssh connection that
/// carried the window drops: it saves what a close saves, lets go of its save's folder and name, says so in one line
/// and ends with a failure, with no further word to the display. A hangup of the terminal that started it is a close.
/// One lives while the game may talk to the display, and the engine outlives it.
class DisplayLost {
public:
    DisplayLost();
    /// Hands the breaks back to Xlib, and the hangups to the system.
    ~DisplayLost();
    DisplayLost(const DisplayLost&) = delete;
    DisplayLost& operator=(const DisplayLost&) = delete;

    /// Claims the game's end for the calling thread, for each way that ends it outside the main loop: where another
    /// thread has claimed it first, this one waits for that one to end the process, and the store is saved once.
    static void claimTheEnd();

    /// While it lives, another thread builds the game's first scene, and a break waits until `building` is done
    /// before it saves, so that the save is never written under that thread's hands.
    class Awaiting {
    public:
        explicit Awaiting(const std::future<void>& building);
        ~Awaiting();
        Awaiting(const Awaiting&) = delete;
        Awaiting& operator=(const Awaiting&) = delete;

        /// Waits until the building that the living one names is done, on any thread but the one that awaits it with
        /// `get`; where none lives, returns at once.
        static void untilBuilt();
    };
};

} // namespace desktop
