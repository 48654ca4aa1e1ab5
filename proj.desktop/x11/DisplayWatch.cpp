// The watch's thread, which ends the game where the display holds a call of the start, or a termination, too long.

#include "DisplayWatch.h"

#include "DisplayLost.h"
#include "OwnSegments.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <unistd.h>

#include <xcb/xcb.h>

// The ending runs on the watch's thread while the main thread is inside a call of SDL's, between two ticks, where a
// close or a lost display would find the store; it holds the lock that the main thread takes as it comes out, so the
// save is written whole before anything else runs there. The first scene's thread, the one other that touches the
// store, is waited for as a lost display waits for it. The ending leaves by `_Exit`, with no further word to the
// display and no destructor run, neither ours nor SDL's nor the drivers', that could wait for it again.

namespace desktop {
namespace {

/// The one that lives, for the signals and the calls that know of none.
std::atomic<DisplayWatch*> current = nullptr;

/// On the steady clock, in its own units, never 0: a clock read in a signal too.
std::int64_t now() {
    return std::max<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count(), 1);
}

std::int64_t ticksOf(std::chrono::seconds span) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(span).count();
}

/// The display as the player named it, for the line.
std::string displayName() {
    const char* name = std::getenv("DISPLAY");
    return engine::quotedName(name ? name : "");
}

constexpr int taken[] = {SIGINT, SIGTERM};

} // namespace

DisplayWatch::DisplayWatch() {
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // unwatched: the game waits as it did without one
    current = this;
    watching_ = std::jthread([this] { watch(); });
}

DisplayWatch::~DisplayWatch() {
    if (watching_.joinable()) {
        stopping_ = true;
        const char wake = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], &wake, 1);
        watching_.join();
    }
    current = nullptr;
    for (const int end : wake_)
        if (end >= 0)
            ::close(end);
}

void DisplayWatch::firstPictureUp() {
    if (DisplayWatch* watch = current.load())
        watch->pictureUp_ = true;
}

void DisplayWatch::closing() {
    // Never left: nothing that follows touches the store, and the watch ends after the video.
    inside_[mainThread] = now();
    closing_ = true;
    const char wake = 0;
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &wake, 1);
}

void DisplayWatch::watch() {
    while (!stopping_) {
        // In play, nothing is timed until a termination comes, which wakes the watch: it costs nothing meanwhile.
        const bool idle = pictureUp_ && terminated_ == 0 && !closing_;
        pollfd woken{.fd = wake_[0], .events = POLLIN, .revents = 0};
        ::poll(&woken, 1, idle ? -1 : 100);
        for (char drained[16]; ::read(wake_[0], drained, sizeof drained) > 0;) {
        }
        if (!stopping_)
            endIfSilent();
    }
}

void DisplayWatch::endIfSilent() {
    // Whether a caller has been inside one call since `from`, or since the call began if later, for `span`.
    const auto held = [this](Caller caller, std::int64_t from, std::chrono::seconds span) {
        const std::int64_t since = inside_[caller];
        return since != 0 && now() - std::max(since, from) >= ticksOf(span);
    };
    const auto asked = [&] { return terminated_ != 0 && held(mainThread, terminated_, deafAfter); };
    const auto startHeld = [&] { return !pictureUp_ && (held(mainThread, 0, startWait) || held(probe, 0, startWait)); };
    const auto closeHeld = [&] { return closing_ && (asked() || held(mainThread, 0, startWait)); };
    if (!asked() && !startHeld() && !closeHeld())
        return;
    // Asked again with the lock held: a caller that has come out meanwhile is running on, and the display answered.
    const std::lock_guard lock(leaving_);
    if (closeHeld())
        endTheClose();
    if (asked())
        endAsAsked();
    if (startHeld())
        endTheStart();
}

void DisplayWatch::endTheStart() {
    DisplayLost::claimTheEnd();
    DisplayLost::Awaiting::untilBuilt();
    // As where the display never answered: what the start wrote, a first start's save, stays, and nothing else is.
    engine::settings().letGoUnsaved();
    // A segment that SDL was making for the window surface as the display went silent goes with the game too.
    markOwnSegmentsForRemoval();
    engine::warn("the display %s stopped answering as the game started, and the game ends after waiting %lld s for it",
                 displayName().c_str(), static_cast<long long>(startWait.count()));
    std::_Exit(EXIT_FAILURE);
}

void DisplayWatch::endAsAsked() {
    // A break of the connection meanwhile is met inside the call that the main thread is held in, not past the lock.
    DisplayLost::claimTheEnd();
    engine::Settings& store = engine::settings();
    const std::filesystem::path folder = store.directory();
    const bool saved = store.letGo();
    markOwnSegmentsForRemoval();
    if (saved)
        engine::warn("the display %s does not answer, and the game was asked to end: progress is saved in %s, and the "
                     "game ends",
                     displayName().c_str(), engine::quotedName(folder.string()).c_str());
    else
        engine::warn("the display %s does not answer, and the game was asked to end: progress could not be saved, and "
                     "the game ends",
                     displayName().c_str());
    // The end that was asked for, with what the close that it asks for saves: as that close ends where the display
    // answers, and as a session or a service that ends the game takes an end that went as asked. The display's silence
    // is said in the line; a status of failure would read as a crash, and a death by the signal as nothing saved.
    std::_Exit(EXIT_SUCCESS);
}

void DisplayWatch::endTheClose() {
    DisplayLost::claimTheEnd();
    markOwnSegmentsForRemoval();
    engine::warn("the display %s does not answer as the game closes, and the game ends without waiting for it",
                 displayName().c_str());
    // The close's own end: what it saved, or its line that it could not, came before.
    std::_Exit(EXIT_SUCCESS);
}

void DisplayWatch::heard(int signal) {
    const int saved = errno;
    if (DisplayWatch* watch = current.load()) {
        std::int64_t none = 0;
        watch->terminated_.compare_exchange_strong(none, now());
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = ::write(watch->wake_[1], &wake, 1);
        // SDL's handler puts itself back in place as it runs, and this one goes back in its place; where `Hearing` has
        // given SDL its handler back meanwhile, SDL's stays.
        if (void (*const sdls)(int) = watch->sdls_[signal == SIGINT ? 0 : 1]) {
            sdls(signal);
            struct sigaction again {};
            again.sa_handler = heard;
            again.sa_flags = SA_RESTART;
            sigemptyset(&again.sa_mask);
            sigaction(signal, &again, nullptr);
        }
    }
    errno = saved;
}

DisplayWatch::Hearing::Hearing(DisplayWatch& watch) : watch_(watch) {
    // An unwatched game leaves them to SDL alone, as the handler hands them on only while a watch lives.
    for (int i = 0; i < 2 && watch_.watching_.joinable(); ++i) {
        struct sigaction sdls {};
        // Only a handler of SDL's is taken: a signal that the game was started to ignore stays ignored.
        if (sigaction(taken[i], nullptr, &sdls) != 0 || (sdls.sa_flags & SA_SIGINFO) || sdls.sa_handler == SIG_DFL ||
            sdls.sa_handler == SIG_IGN)
            continue;
        watch_.sdls_[i] = sdls.sa_handler;
        struct sigaction hearing {};
        hearing.sa_handler = heard;
        hearing.sa_flags = SA_RESTART;
        sigemptyset(&hearing.sa_mask);
        sigaction(taken[i], &hearing, nullptr);
    }
}

DisplayWatch::Hearing::~Hearing() {
    for (int i = 0; i < 2; ++i) {
        void (*const sdls)(int) = watch_.sdls_[i].exchange(nullptr);
        if (!sdls)
            continue;
        struct sigaction back {};
        back.sa_handler = sdls;
        back.sa_flags = SA_RESTART;
        sigemptyset(&back.sa_mask);
        sigaction(taken[i], &back, nullptr);
    }
}

DisplayWatch::Inside::Inside() : watch_(current.load()) {
    if (!watch_)
        return;
    outer_ = watch_->inside_[mainThread];
    if (outer_ == 0)
        watch_->inside_[mainThread] = now();
}

DisplayWatch::Inside::~Inside() {
    if (!watch_)
        return;
    const std::lock_guard lock(watch_->leaving_);
    watch_->inside_[mainThread] = outer_;
}

DisplayWatch::Probe::Probe() {
    DisplayWatch* watch = current.load();
    if (!watch)
        return;
    asking_ = std::jthread([watch](const std::stop_token& stop) {
        // Timed from the display's last answer, its silence counts the same whether it falls in a round trip or in the
        // pause between two.
        std::atomic<std::int64_t>& heard = watch->inside_[probe];
        heard = now();
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        std::mutex pausing;
        std::condition_variable_any pause;
        while (!xcb_connection_has_error(connection) && !stop.stop_requested()) {
            heard = now();
            std::unique_lock lock(pausing);
            pause.wait_for(lock, stop, std::chrono::milliseconds(250), [] { return false; });
            lock.unlock();
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
        heard = 0;
        xcb_disconnect(connection);
    });
}

DisplayWatch::Probe::~Probe() = default;

} // namespace desktop
