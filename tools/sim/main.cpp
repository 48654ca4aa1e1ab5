#include "Screens.h"
#include "Shot.h"
#include "engine/Host.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace sim;

std::string sceneHelp() {
    std::string help = "A global level number, or a screen:";
    for (const Screen& screen : screens())
        help.append(" ").append(screen.name);
    return help;
}

void addSandboxOptions(CLI::App& command, SandboxDef& def) {
    command.add_option_function<std::string>(
        "--frame", [&def](const std::string& text) { def.frame = engine::parseFrame(text); },
        "The device's screen, WxH (960x1440)");
    command.add_option("--set", def.settings, "A saved value to start with, key=value");
    command.add_flag_callback(
        "--verbose", [] { engine::setVerbose(true); }, "Show the game's log");
}

void addShot(CLI::App& app) {
    struct Options {
        SandboxDef sandbox;
        ShotDef shot;
        std::vector<std::string> taps;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("shot", "Save a picture of a level or screen");
    command.add_option("scene", options->shot.scene, sceneHelp())->required();
    command.add_option("--tick", options->shot.tick, "Ticks to run first, 60 a second")->check(CLI::NonNegativeNumber);
    command.add_option("--tap", options->taps, "A tap, TICK:X,Y in scene points with y up");
    command.add_option("--scale", options->shot.scale, "Size against the frame (0.667)")->check(CLI::Range(0.05, 4.0));
    command.add_option("-o,--output", options->shot.output, "The PNG file to write")->required();
    addSandboxOptions(command, options->sandbox);
    command.callback([options] {
        std::ranges::transform(options->taps, std::back_inserter(options->shot.taps), TimedTap::parse);
        Sandbox sandbox(options->sandbox);
        std::cout << shoot(sandbox, options->shot) << '\n';
    });
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Quorvane without a window");
        app.require_subcommand(1);
        addShot(app);
        CLI11_PARSE(app, argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::warn("%s", error.what());
        return EXIT_FAILURE;
    }
}
