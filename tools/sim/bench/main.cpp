// The benchmark's command line: the levels' costs along their flights by default, or the cost of pixels or of the fill
// where it is asked for.

#include "bench/Bench.h"
#include "bench/FillCost.h"
#include "bench/PixelCost.h"
#include "engine/Log.h"

#include <CLI/CLI.hpp>

// Parsing fills three definitions side by side, and then exactly one measurement runs: the fill if
// its flag is given, even together with the pixels' flag, else the pixels, else the levels along
// their flights. Options write straight into the definitions, so one left out keeps the
// definition's own default. An exception from any of this ends as one warning and a failing exit
// code.
int main(int argc, char** argv) {
    try {
        sim::BenchDef def;
        CLI::App app("What Quorvane's levels cost along their flights, without a window");
        app.add_option("levels", def.levels, "Global level numbers, ranges such as 2-20, or all (all)");
        app.add_option("--flights", def.flights, "The folder of flights (tests/flights)")->type_name("DIR");
        app.add_flag("--list", def.listsLevels, "Print each level's and screen's figures too, in the summary's order");
        sim::PixelCostDef pixelCost;
        bool measuresPixels = false;
        app.add_flag("--pixel-cost", measuresPixels,
                     "Measure instead what a window of pixels costs laid each way, in a window of the display's");
        // Width and height land in the pixel definition whichever measurement is asked for; the
        // fill takes them over further down.
        app.add_option("--width", pixelCost.width, "The window's, with --pixel-cost (640)")->type_name("W");
        app.add_option("--height", pixelCost.height, "The window's, with --pixel-cost (960)")->type_name("H");
        app.add_option("--frames", pixelCost.frames, "Of each way in each round, with --pixel-cost (100)");
        app.add_option("--rounds", pixelCost.rounds, "In which the ways take turns, with --pixel-cost (5)");
        sim::FillCostDef fillCost;
        bool measuresFill = false;
        app.add_flag("--fill-cost", measuresFill,
                     "Measure instead what filling the levels' and screens' frames on the processor costs, on threads "
                     "as the window does, at 960 x 1440 unless --width and --height say otherwise: levels as numbers "
                     "and screens by name, the dearest if none");
        app.add_option("--threads", fillCost.threads, "That fill, with --fill-cost (2)");
        app.add_option("--fill-frames", fillCost.frames, "Of each scene at most, with --fill-cost (600)");
        app.add_option("--fill-shots", fillCost.shots,
                       "A folder to save each scene's last counted frame in as SCENE.png, with --fill-cost");
        // On a wrong option or on --help this returns from main with CLI11's own exit code, so
        // nothing is measured.
        CLI11_PARSE(app, argc, argv);
        if (measuresFill) {
            // Whether the option was given decides, not its value: copied regardless, the level
            // benchmark's default would replace the dearest scenes.
            if (app.count("levels") > 0)
                fillCost.scenes = def.levels;
            if (app.count("--flights") > 0)
                fillCost.flights = def.flights;
            // The two defaults differ, so --fill-cost alone must stay at 960 wide and not take the
            // pixel cost's 640. With --width 480 both hold 480.
            if (app.count("--width") > 0)
                fillCost.width = pixelCost.width;
            if (app.count("--height") > 0)
                fillCost.height = pixelCost.height;
            sim::measureFillCost(fillCost);
        } else if (measuresPixels)
            sim::measurePixelCost(pixelCost);
        else
            sim::bench(def);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::warn("%s", error.what());
        return EXIT_FAILURE;
    }
}
