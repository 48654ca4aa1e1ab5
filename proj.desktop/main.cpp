// The desktop game's start: its options, its save, its display and window, its first scene, then its loop.

#include "AppDelegate.h"
#include "DesktopBridge.h"
#include "MainLoop.h"
#include "SaveFolder.h"
#include "app/Navigation.h"
#include "app/ScreenFit.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/audio/SdlAudioDevice.h"
#include "levels/Catalogue.h"
#include "proj.desktop/ending/RefusalBox.h"
#include "proj.desktop/ending/SignalsEndAtOnce.h"
#include "proj.desktop/ending/WhatEnded.h"
#include "proj.desktop/window/AddressSpace.h"
#include "proj.desktop/x11/DisplayLost.h"
#include "proj.desktop/x11/DisplayWatch.h"
#include "proj.desktop/x11/OpenGlQuestion.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include <future>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace engine;

struct Options {
    Size frame{960, 1440};
    std::filesystem::path saveDirectory;
    std::optional<int> level;
    bool verbose = false;
};

/// Left to itself, the allocator keeps the memory of decoded pictures long after they have gone to the device, and
/// sets aside 64 MB of address space for each thread that allocates. The graphics driver starts a thread for each
/// core, which took the game to 3 GB of address space for 150 MB in use, and under a limit on address space it
/// crashed in the driver as its window was made.
void keepTheAllocatorLean() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 4);
#endif
}

/// Opens the engine, on the desktop's save folder unless the player named one. If the save's folder refuses this game,
/// its line is written, and shown, before the error goes on.
Engine openEngine(EngineDef def, bool inTheDesktopsFolder) {
    try {
        if (inTheDesktopsFolder)
            def.saveDirectory = desktop::saveFolder();
        return Engine(std::move(def));
    } catch (const SaveRefused& refusal) {
        // Written first: the box waits for the player, and a game killed meanwhile would have said nothing.
        warn("%s", refusal.what());
        desktop::showRefusal(refusal.what());
        throw;
    }
}

/// What the game is doing, for the line that says that memory ran out.
const char* doing = "starting";

void play(const Options& options) {
    // The display is asked for OpenGL by a process of its own, which starts as the rest of the start goes on.
    std::unique_ptr<desktop::OpenGlQuestion> openGlOnX = desktop::OpenGlQuestion::whereSdlWouldBeOnX();
    keepTheAllocatorLean();
    setVerbose(options.verbose);
    const Size frame = options.frame;
    const std::filesystem::path resources = locateResources();
    auto sound = std::make_unique<SdlAudioDevice>();
    SdlAudioDevice& output = *sound;
    // First, so that a second game on the same save stops before it opens a window.
    doing = "opening the save";
    const Engine engine = openEngine({.frame = frame,
                                      .resources = resources,
                                      .saveDirectory = options.saveDirectory,
                                      .audioDevice = std::move(sound),
                                      .bridge = std::make_unique<desktop::DesktopBridge>(desktop::openInBrowser)},
                                     options.saveDirectory.empty());
    // Until the first frame, nothing would read the close that SDL makes of an interrupt or a termination.
    desktop::SignalsEndAtOnce endingAtOnce;
    doing = "opening the display";
    // A display lost from here on costs nothing that a close would have saved.
    const desktop::DisplayLost displayLost;
    // And one that stops answering, from SDL's connection on: it outlives the video, whose end it does not watch.
    desktop::DisplayWatch displayWatch;
    const desktop::Video video(std::move(openGlOnX));
    log("the display is open");

    // The pictures are chosen for the content scale with which the game fits its screen, before its first scene.
    // That needs the window's size, which the display gives, and the largest texture, which only the window's
    // renderer knows: every desktop chip takes the sharper folder's. The window follows what it finds.
    game::fitScreen();
    desktop::usePictures(desktop::picturesFor(video.windowFor(frame), desktop::sharperFolderLargestSide));
    game::AppDelegate application;
    // The window opens before the first scene is built, which on a first start writes the save: a game that cannot
    // show itself leaves the save as it found it, as where there is no display at all, and the next start that can
    // is still the player's first, with its story. That costs what the first scene takes to build, some milliseconds.
    doing = "opening the window";
    desktop::Window window(video, frame);
    // Meanwhile the sound opens, and the icon is read. Until `get`, only that thread touches the game.
    std::future<void> firstScene = std::async(std::launch::async, [&] {
        if (options.level) {
            application.prepare();
            game::openLevel(*options.level);
        } else {
            application.launch();
        }
        log("the first scene is built");
    });
    const desktop::DisplayLost::Awaiting awaitingFirstScene(firstScene);
    // The first picture does not wait for the sound: what plays before the output is open starts once it is.
    const std::jthread openingSound = output.openAside();
    window.setIcon(resources / "medium" / "window_icon.png");
    log("the window is open, with %zu MB of address space in use", desktop::addressSpaceInUse() >> 20);
    doing = "building the first scene";
    firstScene.get();
    window.fitFrame();
    endingAtOnce.handBack();
    const desktop::DisplayWatch::Hearing hearingTerminations(displayWatch);
    doing = "playing";
    desktop::MainLoop(window, application).run();
    doing = "saving";
    settings().letGo(); // the last save: what it tells of a failure promises no other
    displayWatch.closing();
}

/// The catalogue's numbers as runs, such as "1-189 and 230".
std::string levelRuns() {
    std::vector<std::string> runs;
    const auto& levels = game::Catalogue::entries();
    for (auto next = levels.begin(); next != levels.end();) {
        const int first = next->first;
        int last = first;
        while (++next != levels.end() && next->first == last + 1)
            last = next->first;
        runs.push_back(first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last));
    }
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i)
        text += (i == 0 ? "" : i + 1 == runs.size() ? " and " : ", ") + runs[i];
    return text;
}

/// Every option is checked here, so that a mistake is named before the save, the display or the sound is opened,
/// and also where none of them can be.
void addOptions(CLI::App& app, Options& options) {
    app.add_option_function<std::string>(
           "--frame",
           [&options](const std::string& text) {
               try {
                   options.frame = parseFrame(text);
               } catch (const std::runtime_error& error) {
                   throw CLI::ValidationError("--frame", error.what());
               }
           },
           "Show the game as on a screen of this size (960x1440)")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--save-dir",
           [&options](const std::string& text) {
               try {
                   options.saveDirectory = desktop::namedSaveFolder(text);
               } catch (const std::invalid_argument& refusal) {
                   throw CLI::ValidationError("--save-dir", refusal.what());
               }
           },
           "Keep progress in this folder")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--level",
           [&options](const std::string& text) {
               int level = 0;
               const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
               const bool whole = error == std::errc{} && end == text.data() + text.size();
               if (!whole)
                   throw CLI::ValidationError("--level", engine::quotedName(text) +
                                                             " is not a level: a level is one of the numbers " +
                                                             levelRuns());
               if (!game::Catalogue::entries().contains(level))
                   throw CLI::ValidationError("--level",
                                              "there is no level " + text + "; the levels are " + levelRuns());
               options.level = level;
           },
           "Start in the level of this global number")
        ->type_name("N");
    app.add_flag("--verbose", options.verbose, "Show the game's log");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == desktop::OpenGlQuestion::answering)
        desktop::OpenGlQuestion::answer(argv[2]);
    try {
        Options options;
        // The usage line names the program by what called it: the player's command, or the script that starts it.
        CLI::App app("Quorvane, a gravity puzzle. Click or touch to play; arrow keys or A and D tilt.",
                     escapedText(argc > 0 ? argv[0] : "quorvane"));
        addOptions(app, options);
        // One line: a refused value says what to give instead, and anything else points to the options. The library
        // names an argument that it does not expect as it stands.
        app.failure_message([](const CLI::App*, const CLI::Error& error) {
            const bool saysWhatToDo = dynamic_cast<const CLI::ValidationError*>(&error) != nullptr;
            return escapedText(error.what()) + (saysWhatToDo ? "" : "; run with --help to see the options") + "\n";
        });
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return app.exit(error);
        }
        play(options);
        return EXIT_SUCCESS;
    } catch (const engine::SaveRefused&) {
        return EXIT_FAILURE; // its line has been written already
    } catch (const std::exception& error) {
        // A library's message may hold a name from outside as it stands.
        warn("%s", escapedText(desktop::whatEnded(error, doing)).c_str());
        return EXIT_FAILURE;
    }
}
