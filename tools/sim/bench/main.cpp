#include "bench/Bench.h"
#include "engine/Log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    try {
        sim::BenchDef def;
        CLI::App app("What Quorvane's levels cost along their flights, without a window");
        app.add_option("levels", def.levels, "Global level numbers, ranges such as 2-20, or all (all)");
        app.add_option("--flights", def.flights, "The folder of flights (tests/flights)")->type_name("DIR");
        app.add_flag("--list", def.listsLevels, "Print each level's and screen's figures too, in the summary's order");
        CLI11_PARSE(app, argc, argv);
        sim::bench(def);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::warn("%s", error.what());
        return EXIT_FAILURE;
    }
}
