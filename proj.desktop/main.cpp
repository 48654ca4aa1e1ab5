#include "DesktopBridge.h"
#include "MainLoop.h"
#include "RefusalBox.h"
#include "SaveFolder.h"
#include "app/AppDelegate.h"
#include "app/Navigation.h"
#include "app/ScreenFit.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/audio/SdlAudioDevice.h"

#include <CLI/CLI.hpp>

#include <future>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace engine;

struct Options {
    std::string frame = "960x1440";
    std::filesystem::path saveDirectory;
    std::optional<int> level;
    bool verbose = false;
};

/// Left to itself, the allocator keeps the memory of decoded pictures long after they have gone to the device.
void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void play(const Options& options) {
    returnLargeBlocksAtOnce();
    setVerbose(options.verbose);
    const Size frame = parseFrame(options.frame);
    const std::filesystem::path resources = locateResources();
    auto sound = std::make_unique<SdlAudioDevice>();
    SdlAudioDevice& output = *sound;
    // First, so that a second game on the same save stops before it opens a window.
    const Engine engine = desktop::openEngine(
        {.frame = frame,
         .resources = resources,
         .saveDirectory = options.saveDirectory.empty() ? desktop::saveFolder() : options.saveDirectory,
         .audioDevice = std::move(sound),
         .bridge = std::make_unique<desktop::DesktopBridge>(desktop::openInBrowser)});
    const desktop::Video video;
    log("the display is open");

    // The pictures are chosen for the content scale with which the game fits its screen, before its first scene.
    // That needs the window's size, which the display gives, and the largest texture, which only the window's
    // renderer knows: every desktop chip takes the sharper folder's. The window follows what it finds.
    game::fitScreen();
    assets().setSharperFolder(desktop::picturesFor(video.windowFor(frame), desktop::sharperFolderLargestSide));
    game::AppDelegate application;
    // Opening the window and its graphics driver is most of the time to the first picture, and none of it is the
    // game's: the first scene is built meanwhile. Until `get`, only that thread touches the game.
    std::future<void> firstScene = std::async(std::launch::async, [&] {
        if (options.level) {
            application.prepare();
            if (!game::openLevel(*options.level))
                throw std::runtime_error("there is no level " + std::to_string(*options.level));
        } else {
            application.launch();
        }
        log("the first scene is built");
    });
    desktop::Window window(video, frame);
    // The first picture does not wait for the sound: what plays before the output is open starts once it is.
    const std::jthread openingSound = output.openAside();
    window.setIcon(resources / "medium" / "window_icon.png");
    log("the window is open");
    firstScene.get();
    window.fitFrame();
    desktop::MainLoop(window, application).run();
    settings().flush();
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app("Quorvane, a gravity puzzle. Click or touch to play; arrow keys or A and D tilt.");
        app.add_option("--frame", options.frame, "Show the game as on a screen of this size")->type_name("WxH");
        app.add_option("--save-dir", options.saveDirectory, "Keep progress in this folder")->type_name("DIR");
        app.add_option("--level", options.level, "Start in the level of this global number")->type_name("N");
        app.add_flag("--verbose", options.verbose, "Show the game's log");
        try {
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp& request) {
            return app.exit(request);
        }
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        warn("%s", error.what());
        return EXIT_FAILURE;
    }
}
