// Solves the levels asked for, each in a process of its own so that one that crashes stops none of the rest: a stored
// flight that still wins is kept, and a new one is stored only where a plain replay in a fresh game clears the level.

#include "solver/Solve.h"

#include "LevelNames.h"
#include "Replay.h"
#include "levels/Catalogue.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <iostream>

namespace sim {

using game::Catalogue;
using Json = nlohmann::ordered_json;

namespace {

// The sandbox is declared before the run so that it outlives it, and both are gone on return,
// which leaves room for the next sandbox.
Verdict judge(const SearchDef& def, const Flight& flight) {
    const Sandbox sandbox(def.sandbox);
    Run run(def.level);
    return replay(run, flight);
}

// A replay that throws a runtime error counts as one that does not win, so `solveLevel` searches
// anew instead of giving up on the level.
bool stillWins(const SearchDef& def, const Flight& flight) {
    try {
        return judge(def, flight).cleared();
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool solveLevel(int level, const SolveDef& def) {
    const auto began = std::chrono::steady_clock::now();
    const std::string className = Catalogue::entries().at(level).className;
    // Without a folder this path stays empty: no flight is loaded, and none is stored below.
    const std::filesystem::path stored = def.folder.empty() ? "" : def.folder / (className + ".txt");
    SearchDef searchDef = def.search;
    searchDef.level = level;

    Flight flight = std::filesystem::exists(stored) ? loadFlight(stored) : Flight{};
    const bool kept = !flight.empty() && stillWins(searchDef, flight);
    std::int64_t searched = 0;
    if (!kept) {
        // A stored flight that no longer wins still serves as the search's starting point, unless
        // the caller gave one.
        if (searchDef.from.empty())
            searchDef.from = flight;
        // The search must end with this block, since its own sandbox may not be alive when `judge`
        // makes another.
        Search search(searchDef);
        flight = search.run();
        searched = search.ticksFlown();
    }

    // Only a plain replay in a fresh game counts, whatever the search believes.
    const Verdict verdict = judge(searchDef, flight);
    if (!def.output.empty())
        saveFlight(flight, def.output);
    if (!stored.empty() && !kept && verdict.cleared())
        saveFlight(flight, stored);

    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - began;
    Json report{{"level", level}, {"class", className}};
    report.update(toJson(verdict));
    report.update({{"kept", kept}, {"ticksSearched", searched}, {"seconds", std::round(taken.count() * 10) / 10}});
    // A child leaves through `_exit`, which flushes no stream, so an unflushed line would be lost.
    std::cout << report.dump() + '\n' << std::flush;
    return verdict.cleared();
}

} // namespace

bool solve(const SolveDef& def) {
    const std::vector<int> levels = levelsNamed(def.levels);
    // A single level is solved in this very process, so its exceptions reach the caller.
    if (levels.size() == 1)
        return solveLevel(levels.front(), def);
    if (!def.output.empty() || !def.search.from.empty() || !def.search.waypoints.empty())
        throw std::runtime_error("--output, --from and --via are for one level at a time");
    return eachApart(levels, def.jobs, [&def](int level) { return solveLevel(level, def); });
}

namespace {

// Only the parent returns from here. The child ends in `_exit`, or it would carry on in the loop
// of `eachApart` and start levels itself.
pid_t startApart(int level, const std::function<bool(int)>& work) {
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start another process");
    if (child > 0)
        return child;
    try {
        _exit(work(level) ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        engine::warn("level %d: %s", level, error.what());
        _exit(EXIT_FAILURE);
    }
}

} // namespace

// Starts levels until `jobs` are running, then waits for one to end before starting another: with
// five levels and two jobs, the third starts once either of the first two is done. `jobs` must be
// at least 1.
bool eachApart(const std::vector<int>& levels, int jobs, const std::function<bool(int)>& work) {
    std::map<pid_t, int> running;
    bool allDone = true;
    for (auto next = levels.begin(); next != levels.end() || !running.empty();) {
        if (next != levels.end() && std::ssize(running) < jobs) {
            running[startApart(*next, work)] = *next;
            ++next;
            continue;
        }
        int status = 0;
        const auto done = running.extract(wait(&status));
        if (done && WIFSIGNALED(status))
            engine::warn("level %d: %s", done.mapped(), strsignal(WTERMSIG(status)));
        // The status is 0 only after a normal exit with success, so a signal, an exception and a
        // level not cleared all count as failure.
        allDone &= status == 0;
    }
    return allDone;
}

} // namespace sim
