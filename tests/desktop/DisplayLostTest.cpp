// The break of the display's connection while another thread builds the first scene, which writes the save, and a
// write into a connection that the server closed.

#include "proj.desktop/x11/DisplayLost.h"

#include "engine/Engine.h"
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <unistd.h>

namespace desktop {
namespace {

/// Breaks the display's connection, as Xlib does when the server goes: it calls the handler that is set.
[[noreturn]] void breakTheConnection() {
    const XIOErrorHandler handler = XSetIOErrorHandler(nullptr);
    handler(nullptr);
    std::_Exit(0); // the handler returned
}

TEST(DisplayLostTest, ABreakAsTheFirstSceneIsBuiltSavesWhatItsThreadWroteOnceItIsDone) {
    // Forked where it stands, so that the child saves in the folder that the test reads after.
    GTEST_FLAG_SET(death_test_style, "fast");
    const TemporaryFolder save;
    const auto beside = [&] {
        const engine::Engine engine({.resources = RESOURCES_DIR, .saveDirectory = save.path()});
        const DisplayLost lost;
        // The scene's thread is still at work when the break comes.
        const std::future<void> building = std::async(std::launch::async, [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            engine::settings().setInt("totalstars", 40);
        });
        const DisplayLost::Awaiting awaiting(building);
        breakTheConnection();
    };
    EXPECT_EXIT(beside(), testing::ExitedWithCode(1), "^the display went away: progress is saved in ");
    std::ifstream file(save.path() / "settings.json");
    const std::string saved{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(saved.find("\"totalstars\": 40"), std::string::npos) << saved;
}

TEST(DisplayLostTest, AWriteIntoAConnectionThatTheServerClosedFailsAndTheGameGoesOn) {
    // As where the server goes while the window is being made, and Xlib writes before it reads: the write fails, and
    // Xlib calls the handler, where the signal of a broken pipe would end the game with no line and its lock file left.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto writing = [] {
        const DisplayLost lost;
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
            std::_Exit(2);
        ::close(ends[1]);
        const char request[4] = {};
        std::_Exit(::write(ends[0], request, sizeof request) < 0 && errno == EPIPE ? 0 : 3);
    };
    EXPECT_EXIT(writing(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace desktop
