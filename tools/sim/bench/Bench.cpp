// Measures every level that has a flight, and every screen, and prints their ticks, frames and growth side by side, so
// that a change that slows the game shows against the figures before it.

#include "bench/Bench.h"

#include "LevelNames.h"
#include "Sandbox.h"
#include "Screens.h"
#include "bench/BlindRenderer.h"
#include "bench/Growth.h"
#include "bench/LevelCost.h"
#include "levels/Catalogue.h"

#include <cstdio>

namespace sim {
namespace {

constexpr double micro = 1e6;
constexpr double milli = 1e3;
// Also the divisor of the mean in `measureScreen`, so the loop there has to run exactly this many
// ticks.
constexpr int screenTicks = 20 * engine::ticksPerSecond;

// Pairs a title with a member of LevelCost, which must be a double, and the factor from the stored
// unit to the printed one: a tick of 0.0005 s times `micro` prints as 500.00 us.
struct Column {
    const char* title;
    double LevelCost::*figure;
    double scale;
};

// Both `printLevel` and `printSummary` walk this table, so its order is that of a level's figures
// and of the summary's rows. The array's size has to follow the number of entries: a slot left
// over would hold a null title and member pointer.
constexpr std::array<Column, 8> columns{{
    {"tick without drawing, us", &LevelCost::tick, micro},
    {"  of which Box2D's step, us", &LevelCost::worldStep, micro},
    {"tick and draw lists, 99th percentile, ms", &LevelCost::frame, milli},
    {"first frame, cold, ms", &LevelCost::coldFirstFrame, milli},
    {"longest later frame, cold, ms", &LevelCost::coldWorstFrame, milli},
    {"first frame, on replay, ms", &LevelCost::warmFirstFrame, milli},
    {"draw calls", &LevelCost::drawCalls, 1},
    {"windows filled a frame drawn, first 20 s", &LevelCost::fill, 1},
}};

void printLevel(const LevelCost& cost) {
    std::printf("level %3d", cost.level);
    for (const Column& column : columns)
        std::printf(" %8.2f", cost.*column.figure * column.scale);
    std::printf("\n");
}

/// How far the bench is, on standard error, so that a slow run (a sanitized build takes minutes) says what it does
/// while the figures stay alone on standard output.
void progress(const std::string& step) {
    std::fprintf(stderr, "bench: %s\n", step.c_str());
}

std::vector<LevelCost> measureLevels(const BenchDef& def) {
    std::vector<LevelCost> costs;
    const std::vector<int> levels = levelsNamed(def.levels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i];
        progress("level " + std::to_string(level) + ", " + std::to_string(i + 1) + " of " +
                 std::to_string(levels.size()));
        const auto file = def.flights / (std::string(game::Catalogue::entries().at(level).className) + ".txt");
        // One missing flight costs only its own level, which is then absent from every mean and
        // median below.
        if (!exists(file)) {
            engine::warn("level %d is left out: there is no %s", level, file.c_str());
            continue;
        }
        costs.push_back(LevelCost::measure(level, loadFlight(file)));
        if (def.listsLevels)
            printLevel(costs.back());
    }
    // The callers rely on at least one cost: `printSummary` divides by the count and reads the
    // last element, and `bench` takes the maximum, none of which works on an empty list.
    if (costs.empty())
        throw std::runtime_error("no level has a flight to follow");
    return costs;
}

// Takes a copy, because it sorts the list anew for each column, while the caller's stays in the
// order measured.
void printSummary(std::vector<LevelCost> costs) {
    std::printf("%3zu levels %41s %8s %8s\n", costs.size(), "mean", "median", "worst");
    for (const auto& [title, figure, scale] : columns) {
        std::ranges::sort(costs, {}, figure);
        double sum = 0;
        for (const LevelCost& cost : costs)
            sum += cost.*figure;
        // Once sorted, the last cost is the worst and names its level. The median of an even count
        // is the upper of the middle two: 1, 2, 3 and 10 give a mean of 4, a median of 3 and a
        // worst of 10.
        std::printf("%-43s %8.2f %8.2f %8.2f  level %d\n", title, sum / costs.size() * scale,
                    costs[costs.size() / 2].*figure * scale, costs.back().*figure * scale, costs.back().level);
    }
}

struct ScreenCost {
    int drawCalls = 0; ///< The most of a frame.
    double fill = 0;   ///< Windows filled, a frame's mean.
};

ScreenCost measureScreen(const Screen& screen) {
    // A Sandbox for each screen keeps one from inheriting another's state. It has to come before
    // the renderer, which takes the engine's assets when it is constructed and, declared later, is
    // destroyed first.
    Sandbox sandbox;
    BlindRenderer renderer;
    sandbox.open(screen.name);
    ScreenCost cost;
    for (int i = 0; i < screenTicks; ++i) {
        sandbox.tick();
        cost.drawCalls = std::max(cost.drawCalls, renderer.drawFrame(engine::director()));
        // Adding each frame's share gives the mean directly: 1.5 windows in every frame add up to
        // 1.5. The division is in doubles, so nothing is cut off.
        cost.fill += renderer.outputsFilled() / screenTicks;
    }
    return cost;
}

void printScreens(bool listed) {
    std::pair<int, std::string> mostCalls;
    std::pair<double, std::string> mostFill;
    double fill = 0;
    const auto& all = screens();
    progress("the other " + std::to_string(all.size()) + " screens, " + std::to_string(screenTicks) + " ticks each");
    for (const Screen& screen : all) {
        const ScreenCost cost = measureScreen(screen);
        if (listed)
            std::printf("screen %-28s %8d %8.2f\n", std::string(screen.name).c_str(), cost.drawCalls, cost.fill);
        // Pairs compare by figure first and then by name, so of screens with equal figures the one
        // whose name sorts last is reported.
        mostCalls = std::max(mostCalls, {cost.drawCalls, std::string(screen.name)});
        mostFill = std::max(mostFill, {cost.fill, std::string(screen.name)});
        fill += cost.fill / static_cast<double>(all.size());
    }
    std::printf("%-52s %8d  %s\n", "draw calls, other screens", mostCalls.first, mostCalls.second.c_str());
    std::printf("%-43s %8.2f %17.2f  %s\n", "windows filled a frame drawn, other screens", fill, mostFill.first,
                mostFill.second.c_str());
}

void printGrowth(const std::string& scene) {
    progress(scene + " over ten minutes");
    const auto [early, late] = Growth::measure(scene);
    std::printf("%s, 2nd and 10th minute: %zu and %zu nodes, %zu and %zu KiB of heap\n", scene.c_str(), early.nodes,
                late.nodes, early.heapBytes / 1024, late.heapBytes / 1024);
}

} // namespace

void bench(const BenchDef& def) {
    const std::vector<LevelCost> costs = measureLevels(def);
    printSummary(costs);
    printScreens(def.listsLevels);
    printGrowth("MainScreen");
    // The second scene is the level whose tick costs most on average of those measured, so it can
    // change from one run to another.
    printGrowth(std::to_string(std::ranges::max(costs, {}, &LevelCost::tick).level));
}

} // namespace sim
