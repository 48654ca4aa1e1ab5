// A watch on the calls that wait for the display, for a display that stops answering and never breaks.

#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <thread>

namespace desktop {

/// A display may stop answering and keep its connection, as an X server stopped or an ssh tunnel that stalls: every
/// call of SDL's that waits for it then waits for as long as it is silent, and Xlib never calls the lost display's
/// handler. While one lives, a thread of its own watches the calls of the main thread that may wait for the display,
/// which each arm it with an `Inside` for as long as they last, and the answers of a `Probe`:
/// - before the first picture is up, a call that has waited `startWait` ends the game as a display that never answered
///   does: its save's folder and name let go with nothing written that the start had not, one line, status 1;
/// - while a `Hearing` lives, an interrupt, a termination or a hangup is still SDL's close where the main loop reads
///   it; but where the main thread has been inside one call for `deafAfter` since, it never will, and the game ends as
///   the close would have: saved, its folder and name let go, one line;
/// - from `closing` on, when the game has saved and let go as it closes, the window's and the video's end is one call,
///   and where the display holds it `startWait`, or `deafAfter` since a termination, the game ends without them.
/// The main thread cannot come out of a call, and run on, while the game ends: each `Inside` takes the watch's lock as
/// it leaves, which the ending holds. That costs an uncontended lock a call, and in play the thread sleeps until a
/// termination comes.
class DisplayWatch {
public:
    /// How long a call before the first picture waits for the display: as long as the display's first answer may take.
    static constexpr std::chrono::seconds startWait{5};
    /// How long the main thread may stay inside a call after a termination, before the game takes it as unheard.
    static constexpr std::chrono::seconds deafAfter{1};

    /// Starts the watch, on the display that DISPLAY names.
    DisplayWatch();
    /// Stops the watch.
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    /// While it lives, each interrupt and termination is noted, and handed on to SDL's handler, which makes it a
    /// close. Made after `SignalsEndAtOnce::handBack`, on the main thread, and gone before SDL's video ends, which
    /// puts back the handlers that SDL found only where its own are in place.
    class Hearing {
    public:
        explicit Hearing(DisplayWatch& watch);
        ~Hearing();
        Hearing(const Hearing&) = delete;
        Hearing& operator=(const Hearing&) = delete;

    private:
        DisplayWatch& watch_;
    };

    /// Says that the first picture is up: from then on, a call that waits long is a frame that the display holds.
    static void firstPictureUp();
    /// Says that the game has closed, saved and let go of its save: what is left to end talks to the display.
    void closing();

    /// The main thread inside a call that may wait for the display, for its life. Where no watch lives, it does
    /// nothing.
    class Inside {
    public:
        Inside();
        ~Inside();
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        DisplayWatch* watch_;
        std::int64_t outer_ = 0; ///< When the call around this one began, if it is inside one.
    };

    /// While it lives, a connection of the game's own asks the display for a round trip every quarter of a second, and
    /// the watch times the silence since its last answer: the main thread waits meanwhile for something else, as for
    /// the answer of OpenGL's question, which a driver that hangs may hold 10 s where the display answers.
    class Probe {
    public:
        Probe();
        /// Waits for its round trip, if one is under way.
        ~Probe();
        Probe(const Probe&) = delete;
        Probe& operator=(const Probe&) = delete;

    private:
        std::jthread asking_;
    };

private:
    using Clock = std::chrono::steady_clock;
    /// Who waits for the display: the main thread, or a probe.
    enum Caller { mainThread, probe, callers };

    void watch();
    /// Ends the game where the display holds a call too long, with the lock held; returns where it does not.
    void endIfSilent();
    [[noreturn]] void endTheStart();
    [[noreturn]] void endAsAsked();
    [[noreturn]] void endTheClose();
    static void heard(int signal);

    /// When each caller's call began, on the steady clock; 0 where it is in none.
    std::atomic<std::int64_t> inside_[callers]{};
    /// When the first termination came; 0 before.
    std::atomic<std::int64_t> terminated_ = 0;
    std::atomic<bool> pictureUp_ = false;
    std::atomic<bool> closing_ = false;
    std::atomic<bool> stopping_ = false;
    /// Taken by a call as it leaves, and held by the ending.
    std::mutex leaving_;
    /// Written, by a signal too, to wake the watch.
    int wake_[2] = {-1, -1};
    /// SDL's handlers of SIGINT and SIGTERM, where `Hearing` took them; null where it did not.
    std::atomic<void (*)(int)> sdls_[2]{};
    std::jthread watching_;
};

} // namespace desktop
