// Where the game ends when its display goes: saved as a close saves, its save's name let go, one line, no word to X.

#include "DisplayLost.h"

#include "OwnSegments.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <X11/Xlib.h>

// Xlib learns that its connection broke inside whatever call of SDL's read from it or wrote to it: on the main thread,
// the only one that talks to the display, as it pumps events or shows a frame, never within a tick. It calls the I/O
// error handler there as an ordinary function, not from a signal, once it has let go of its lock on the display: the
// heap and the store are as the game left them between two ticks, as a close finds them. If the handler returns, Xlib
// ends the process with its exit handler. Since version 1.8 a program may put its own there and return, and Xlib then
// marks the display dead and returns into SDL; but SDL would go on as though its call had been answered, the game would
// draw and show another frame, and closing the window, the renderer's driver and SDL_Quit would each talk to the dead
// connection again. So the handler never returns: it saves, lets go of the save's name, says so, and ends the process
// with `_Exit`, which runs no destructor and no atexit handler, neither ours nor those of SDL and the drivers, that
// could talk to X.
//
// A connection that the server closed is mostly met as the end of what it sends; but a write into it that comes
// first, as when the server goes while the window is being made, raises SIGPIPE, which would end the game with no
// word and its lock file left. So while this lives, SIGPIPE is ignored: the write fails, and xcb calls the handler.
//
// The save itself is written as every flush is, to a new file renamed through the folder held, and makes no X call:
// so a break never falls within a flush of the main thread's. The one other thread that touches the store is the one
// that builds the first scene, which the handler waits for (`Awaiting`); the sound's and the filling threads never
// touch it. A kill in the middle of a flush would leave the last save whole in any case.

namespace desktop {
namespace {

/// Set by the main thread, and read by whichever ends the game.
std::atomic<const std::future<void>*> awaited = nullptr;
XIOErrorHandler xlibsHandler = nullptr;

[[noreturn]] int onBroken(Display*) {
    DisplayLost::claimTheEnd();
    DisplayLost::Awaiting::untilBuilt();
    engine::Settings& store = engine::settings();
    const std::filesystem::path folder = store.directory();
    // Before the first scene, as the window opens, there is nothing to save, and a first start has no save at all.
    std::error_code unseen;
    const bool hadProgress = store.isDirty() || std::filesystem::exists(folder, unseen);
    // As a close saves after the last frame; and the name goes with the store's hold on its folder, lock files too,
    // which a process that ends without destroying the store would leave behind.
    const bool saved = store.letGo();
    markOwnSegmentsForRemoval();
    if (saved && !hadProgress)
        engine::warn("the display went away before the game had anything to save, and the game ends");
    else if (saved)
        engine::warn("the display went away: progress is saved in %s, and the game ends",
                     engine::quotedName(folder.string()).c_str());
    else
        engine::warn("the display went away: progress could not be saved, and the game ends");
    std::_Exit(EXIT_FAILURE);
}

/// Over ssh, the terminal that started the game hangs up as the connection drops, and the hangup, which ends a
/// process by default, comes before the game next reads from the display. Taken as the termination that SDL turns into
/// a close, the game saves and closes, or finds the display gone as it does. A game started to ignore hangups, as by
/// nohup, goes on ignoring them.
void onHangUp(int) {
    std::raise(SIGTERM);
}

struct sigaction hangUpsBefore {};
struct sigaction brokenPipesBefore {};

} // namespace

DisplayLost::DisplayLost() {
    xlibsHandler = XSetIOErrorHandler(onBroken);
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    sigaction(SIGPIPE, &ignored, &brokenPipesBefore);
    if (sigaction(SIGHUP, nullptr, &hangUpsBefore) == 0 && hangUpsBefore.sa_handler == SIG_DFL) {
        struct sigaction hangUps {};
        hangUps.sa_handler = onHangUp;
        sigemptyset(&hangUps.sa_mask);
        sigaction(SIGHUP, &hangUps, nullptr);
    }
}

DisplayLost::~DisplayLost() {
    sigaction(SIGHUP, &hangUpsBefore, nullptr);
    sigaction(SIGPIPE, &brokenPipesBefore, nullptr);
    XSetIOErrorHandler(xlibsHandler);
}

void DisplayLost::claimTheEnd() {
    static std::atomic<bool> claimed = false;
    if (claimed.exchange(true))
        for (;;)
            pause();
}

DisplayLost::Awaiting::Awaiting(const std::future<void>& building) {
    awaited = &building;
}

DisplayLost::Awaiting::~Awaiting() {
    awaited = nullptr;
}

void DisplayLost::Awaiting::untilBuilt() {
    if (const std::future<void>* building = awaited.load(); building && building->valid())
        building->wait();
}

} // namespace desktop
