// The windowless game's command line: shots, descriptions, replays, the monkey, the solver and the fairness check, each
// a subcommand over the same sandbox.

#include "Describe.h"
#include "Monkey.h"
#include "Replay.h"
#include "Screens.h"
#include "Shot.h"
#include "engine/Host.h"
#include "solver/Fair.h"
#include "solver/Solve.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>

namespace {

using namespace sim;

// The names come from the same list of screens that the simulator keeps, so a screen added there
// appears in the help of shot, describe and monkey without a change here.
std::string sceneHelp() {
    std::string help = "A global level number, or a screen:";
    for (const Screen& screen : screens())
        help.append(" ").append(screen.name);
    return help;
}

// CLI11 keeps references into def and writes through them when it parses, long after this has
// returned. So def must outlive the parsing; callers pass a part of the shared options that their
// command's callback holds.
void addSandboxOptions(CLI::App& command, SandboxDef& def) {
    command.add_option_function<std::string>(
        "--frame", [&def](const std::string& text) { def.frame = engine::parseFrame(text); },
        "The device's screen, WxH (960x1440)");
    command.add_option("--set", def.settings, "A saved value to start with, key=value");
    // Acts on the whole process as the options are parsed, before the command's callback makes a
    // sandbox, and leaves nothing in def.
    command.add_flag_callback(
        "--verbose", [] { engine::setVerbose(true); }, "Show the game's log");
}

void addShot(CLI::App& app) {
    struct Options {
        SandboxDef sandbox;
        ShotDef shot;
        std::vector<std::string> taps;
        std::vector<std::string> wheels;
    };
    // Shared, since this function returns before anything is parsed. The copy in the callback
    // keeps the options alive as long as the command, and the references that add_option took into
    // them stay valid with it.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("shot", "Save a picture of a level or screen");
    command.add_option("scene", options->shot.scene, sceneHelp())->required();
    command.add_option("--tick", options->shot.tick, "Ticks to run first, 60 a second")->check(CLI::NonNegativeNumber);
    CLI::Option* tap = command.add_option("--tap", options->taps, "A tap, TICK:X,Y in scene points with y up");
    CLI::Option* wheel = command.add_option(
        "--wheel", options->wheels, "A turn of the mouse wheel, TICK:POINTS; positive shows what lies further up");
    // The file is loaded while the options are parsed, so the callback finds the flight ready. A
    // flight brings its own touches, hence it cannot be combined with single taps or turns of the
    // wheel.
    command
        .add_option_function<std::string>(
            "--flight", [options](const std::string& file) { options->shot.flight = loadFlight(file); },
            "A flight to follow, up to --tick or to its end")
        ->excludes(tap)
        ->excludes(wheel);
    command.add_flag("--bodies", options->shot.bodies, "Outline the Box2D shapes, and trace the flight");
    command.add_flag("--whole", options->shot.whole, "Show the level from entrance to exit");
    command.add_option("--scale", options->shot.scale, "Size against the frame (0.667)")->check(CLI::Range(0.05, 4.0));
    command.add_option("-o,--output", options->shot.output, "The PNG file to write")->required();
    addSandboxOptions(command, options->sandbox);
    command.callback([options] {
        // Taps and wheel turns were gathered as plain text and become timed events only here, in
        // the order they were given.
        std::ranges::transform(options->taps, std::back_inserter(options->shot.taps), TimedTap::parse);
        std::ranges::transform(options->wheels, std::back_inserter(options->shot.wheels), TimedWheel::parse);
        Sandbox sandbox(options->sandbox);
        std::cout << shoot(sandbox, options->shot) << '\n';
    });
}

void addDescribe(CLI::App& app) {
    struct Options {
        SandboxDef sandbox;
        std::string scene;
        bool tree = false;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("describe", "List what stands where in a level or on a screen");
    command.add_option("scene", options->scene, sceneHelp())->required();
    command.add_flag("--tree", options->tree, "A level's whole scene tree, in the same form as a screen's");
    addSandboxOptions(command, options->sandbox);
    command.callback([options] {
        // Made before the scene is known to be a level or a screen, since --frame and --set take
        // effect only through it. A level's description is not handed the sandbox, a screen's is.
        Sandbox sandbox(options->sandbox);
        int number = 0;
        const auto [end, error] =
            std::from_chars(options->scene.data(), options->scene.data() + options->scene.size(), number);
        // Only text that is a number to its last character is a level: "12" is, while "12a" stops
        // at the "a" and is taken for a screen's name, as are empty text and a number too large
        // for an int.
        const bool isLevel = error == std::errc{} && end == options->scene.data() + options->scene.size();
        if (!isLevel)
            std::cout << describeScreen(sandbox, options->scene) << '\n';
        else
            std::cout << (options->tree ? describeLevelTree(number) : describe(number)) << '\n';
    });
}

void addReplay(CLI::App& app) {
    struct Options {
        SandboxDef sandbox;
        int level = 0;
        std::string file;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("replay", "Play a flight and tell how it ends");
    command.add_option("level", options->level, "A global level number")->required();
    command.add_option("flight", options->file, "The flight's file")->required();
    addSandboxOptions(command, options->sandbox);
    command.callback([options] {
        // Nothing below names it, yet it carries the command's options, and being declared before
        // the run it also outlives it.
        const Sandbox sandbox(options->sandbox);
        Run run(options->level);
        std::cout << toJson(replay(run, loadFlight(options->file))) << '\n';
    });
}

void addMonkey(CLI::App& app) {
    struct Options {
        SandboxDef sandbox;
        std::string scene;
        std::uint64_t seed = 1;
        int ticks = 20'000;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("monkey", "Touch a level or screen at random, and watch for faults");
    command.add_option("scene", options->scene, sceneHelp() + "; or all")->required();
    command.add_option("--seed", options->seed, "Another seed, other touches (1)");
    command.add_option("--ticks", options->ticks, "How long to play a scene (20000)")->check(CLI::Range(0, 5'000'000));
    addSandboxOptions(command, options->sandbox);
    command.callback([options] {
        std::map<std::string, int> tally;
        // "all" plays every scene in turn, each from the same seed, so a scene met in such a round
        // can be played again alone with that seed.
        for (const std::string& scene : options->scene == "all" ? everyScene() : std::vector{options->scene}) {
            // A fresh sandbox for each scene, so that none starts from what the one before left
            // behind.
            Sandbox sandbox(options->sandbox);
            Monkey monkey(sandbox, scene, options->seed);
            monkey.play(options->ticks);
            // Sums over the scenes: three of them at the default length give 60000.
            tally["ticks"] += options->ticks;
            for (const auto& [deed, count] : monkey.tally())
                tally[deed] += count;
        }
        // Reached only when no scene threw; an exception skips the tally and ends in main's
        // warning and failing exit code.
        std::cout << nlohmann::json{{"outcome", "survived"}, {"tally", tally}} << '\n';
    });
}

// A budget of work, as help can give it.
const std::string searchedASecond = "a search flies about " + std::to_string(sim::ticksSearchedASecond) + " a second";

Vec2 parsePoint(const std::string& text) {
    Vec2 point;
    char comma = 0;
    std::istringstream stream(text);
    // The whole text must be used up: "12.5,-3" gives 12.5 and -3, while "1,2,3" leaves the stream
    // short of its end and "1;2" fails on the separator.
    if (!(stream >> point.x >> comma >> point.y) || !stream.eof() || comma != ',')
        throw std::runtime_error("a point is X,Y, not \"" + text + "\"");
    return point;
}

void addSolve(CLI::App& app) {
    struct Options {
        SolveDef solve;
        std::string from;
        std::vector<std::string> waypoints;
    };
    const auto options = std::make_shared<Options>();
    SolveDef& def = options->solve;
    CLI::App& command = *app.add_subcommand("solve", "Search for flights that clear levels");
    command.add_option("levels", def.levels, "Global level numbers, ranges such as 2-20, or all")->required();
    command
        .add_option("--ticks", def.search.ticks,
                    "The most ticks to fly in search of a level; " + searchedASecond + " (" +
                        std::to_string(def.search.ticks) + ")")
        ->check(CLI::PositiveNumber);
    command.add_option("--seed", def.search.seed, "Another seed, another search (1)");
    command.add_option("--from", options->from, "A flight to continue or repair");
    command.add_option("--via", options->waypoints, "Points of the level to make for first, in order, X,Y");
    command.add_option("-o,--output", def.output, "Write the best flight here, even if it does not win");
    command.add_option("--write", def.folder, "A folder of flights: keep those that win, write the rest anew")
        ->check(CLI::ExistingDirectory);
    command.add_option("--jobs", def.jobs, "Levels to solve at once (1)")->check(CLI::Range(1, 256));
    addSandboxOptions(command, def.search.sandbox);
    command.callback([options] {
        // Goes through the captured options and not through def above, because it is the captured
        // pointer that keeps the definition alive until now.
        SearchDef& search = options->solve.search;
        std::ranges::transform(options->waypoints, std::back_inserter(search.waypoints), parsePoint);
        // Without --from the search keeps its own default start, and no file is read.
        if (!options->from.empty())
            search.from = loadFlight(options->from);
        // Thrown so that main returns failure; a plain return from the callback would end in
        // success, and a script could not tell that a level was left.
        if (!solve(options->solve))
            throw std::runtime_error("not every level was cleared");
    });
}

void addFair(CLI::App& app) {
    const auto def = std::make_shared<FairDef>();
    CLI::App& command = *app.add_subcommand("fair", "Measure how a noisy hand that plans again fares with the flights");
    command.add_option("levels", def->levels, "Global level numbers, ranges such as 2-20, or all")->required();
    command.add_option("--jitter", def->jitter, "The most ticks that a touch lands early or late (3)")
        ->check(CLI::Range(0, 60));
    command.add_option("--runs", def->runs, "Runs for each level (10)")->check(CLI::Range(1, 10'000));
    command
        .add_option("--first-run", def->firstRun,
                    "The number of the first run, so that runs from 10 on add ten more to ten measured before (0)")
        ->check(CLI::Range(0, 10'000));
    command
        .add_option("--ticks", def->replanTicks,
                    "The most ticks to fly in search of each new plan; " + searchedASecond + " (" +
                        std::to_string(def->replanTicks) + ")")
        ->check(CLI::PositiveNumber);
    // Left empty unless given, because the default depends on --frame, which may come later on the
    // command line. The check covers only a folder that is given.
    command
        .add_option("--flights", def->folder,
                    "The folder of flights to start from (tests/flights, or tests/flights/WxH for another frame)")
        ->check(CLI::ExistingDirectory);
    command.add_option("--seed", def->seed, "Another seed, other throws of the hand (1)");
    command.add_option("--jobs", def->jobs, "Levels to measure at once (1)")->check(CLI::Range(1, 256));
    addSandboxOptions(command, def->sandbox);
    command.callback([def] {
        // By now every option has been parsed, so the frame is final. At 960 x 1440 the folder is
        // tests/flights itself; with --frame 750x1334 it becomes tests/flights/750x1334.
        if (def->folder.empty()) {
            const engine::Size frame = def->sandbox.frame;
            const bool isDefault = frame.width == 960 && frame.height == 1440;
            def->folder = "tests/flights";
            if (!isDefault)
                def->folder /= std::to_string(static_cast<int>(frame.width)) + "x" +
                               std::to_string(static_cast<int>(frame.height));
        }
        if (!fair(*def))
            throw std::runtime_error("not every level could be measured");
    });
}

} // namespace

// Each add function only registers a subcommand with its options and a callback. The chosen
// callback runs inside the parsing, so the whole work is done by the time the parse line is
// passed. CLI11 handles its own errors there; any other standard exception, from a callback or
// from reading an option, arrives in the catch below.
int main(int argc, char** argv) {
    try {
        CLI::App app("Quorvane without a window");
        // Exactly one: with none there would be nothing to do, and a second is refused.
        app.require_subcommand(1);
        addDescribe(app);
        addReplay(app);
        addSolve(app);
        addFair(app);
        addShot(app);
        addMonkey(app);
        CLI11_PARSE(app, argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // A library's message, as a parser's of a flight's file, may hold what it read as it stands.
        engine::warn("%s", engine::escapedText(error.what()).c_str());
        return EXIT_FAILURE;
    }
}
