// Replays each level's flight with a hand that is a few ticks early or late, searching afresh wherever the plan stops
// winning, to measure how forgiving a level is.

#include "solver/Fair.h"

#include "LevelNames.h"
#include "Replay.h"
#include "levels/Catalogue.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

namespace sim {

using game::Catalogue;
using Json = nlohmann::ordered_json;

namespace {

bool beginsTouch(const Gesture& gesture) {
    return gesture.kind == Gesture::Kind::Tap || gesture.kind == Gesture::Kind::Press;
}

/// What the hand does: the flight so far, and when its last touch began.
struct Hand {
    Flight done;
    int lastTouch = -Run::ticksBetweenTouches;

    /// Adds the gestures from `next` that belong together (a press up to its release, or one other gesture),
    /// `shift` ticks off. The hand never goes back in time, nor touches again sooner than a hand can. Returns where
    /// the next group begins.
    std::size_t play(const Flight& plan, std::size_t next, int shift) {
        std::size_t end = next + 1;
        if (plan[next].kind == Gesture::Kind::Press)
            while (end < plan.size() && plan[end - 1].kind != Gesture::Kind::Release)
                ++end;
        int earliest = done.empty() ? 0 : done.back().tick + 1;
        if (beginsTouch(plan[next]))
            earliest = std::max(earliest, lastTouch + Run::ticksBetweenTouches);
        const int start = std::max(plan[next].tick + shift, earliest);
        for (std::size_t i = next; i < end; ++i)
            done.push_back({start + plan[i].tick - plan[next].tick, plan[i].kind, plan[i].at});
        if (beginsTouch(plan[next]))
            lastTouch = start;
        return end;
    }
};

/// Judged, as always, by a plain replay in a fresh game.
Verdict judge(int level, const FairDef& def, const Flight& flight) {
    const Sandbox sandbox(def.sandbox);
    Run run(level);
    try {
        return replay(run, flight);
    } catch (const std::runtime_error&) {
        return {.state = game::RunState::Lost, .hero = run.level().hero.position()};
    }
}

/// What has been done, and then the rest of the plan, played by a steady hand.
Flight asPlanned(Hand hand, const Flight& plan, std::size_t next) {
    while (next < plan.size())
        next = hand.play(plan, next, 0);
    return hand.done;
}

struct Plan {
    Flight flight;
    std::int64_t ticksSearched = 0;
};

/// A new plan that begins with what has been done: one that wins, or else the one that came furthest, or nothing.
/// The old plan is where it starts to look, as a player would mend it. The search runs in a process of its own, which
/// leaves this one's memory as it was.
Plan replan(int level, const FairDef& def, const Flight& done, const Flight& old, std::uint64_t seed) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quorvane-fair-" + std::to_string(getpid()) + ".txt");
    std::filesystem::path tally = file;
    tally += ".ticks";
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start another process");
    if (child == 0) {
        try {
            Search search({.level = level,
                           .sandbox = def.sandbox,
                           .ticks = def.replanTicks,
                           .seed = seed,
                           .from = old,
                           .after = done,
                           .polish = false});
            saveFlight(search.run(), file);
            std::ofstream(tally) << search.ticksFlown() << '\n';
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            engine::warn("level %d: %s", level, error.what());
            _exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    Plan plan;
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) {
        plan.flight = loadFlight(file);
        std::ifstream(tally) >> plan.ticksSearched;
    }
    std::filesystem::remove(file);
    std::filesystem::remove(tally);
    const Flight& found = plan.flight;
    if (found.size() < done.size() || !std::equal(done.begin(), done.end(), found.begin()))
        plan.flight.clear();
    return plan;
}

/// The plan with its next touch moved by the fewest ticks that make it win again, or nothing. That is what a player
/// tries first, and it costs a few replays where a search costs seconds.
Flight nudge(int level, const FairDef& def, const Hand& hand, const Flight& plan, std::size_t next) {
    for (int by = 1; next < plan.size() && by <= Run::ticksBetweenTouches; ++by)
        for (const int shift : {-by, by}) {
            Hand nudged = hand;
            const Flight flight = asPlanned(nudged, plan, nudged.play(plan, next, shift));
            if (judge(level, def, flight).cleared())
                return flight;
        }
    return {};
}

/// The tick from which the stored flight is in play. What the hand does before, such as skipping the opening pan,
/// it does at leisure, so that is not shaken.
int playBegins(int level, const FairDef& def, const Flight& flight) {
    const Sandbox sandbox(def.sandbox);
    Run run(level);
    while (run.level().ending.state() == game::RunState::Intro && isWorthFollowing(run, flight))
        run.follow(flight);
    return run.ticks();
}

struct Outcome {
    Verdict verdict;
    int nudges = 0;
    int replans = 0;
    int replansLost = 0;            ///< That found no win.
    std::int64_t ticksSearched = 0; ///< By all the new plans.
    std::optional<int> lostPlanAt;  ///< The first tick after which no plan was known to win.
};

Outcome playFairly(int level, const FairDef& def, const Flight& stored, int inPlay, Dice& dice) {
    Outcome outcome;
    Hand hand;
    Flight plan = stored;
    for (std::size_t next = 0; next < plan.size();) {
        const int shift = dice.below(2 * def.jitter + 1) - def.jitter;
        next = hand.play(plan, next, plan[next].tick < inPlay ? 0 : shift);
        const Flight expected = asPlanned(hand, plan, next);
        if (judge(level, def, expected).cleared())
            continue;
        if (Flight nudged = nudge(level, def, hand, plan, next); !nudged.empty()) {
            ++outcome.nudges;
            plan = std::move(nudged);
            next = hand.done.size();
            continue;
        }
        ++outcome.replans;
        Plan planned = replan(level, def, hand.done, expected, static_cast<std::uint64_t>(dice.below(1 << 30)));
        outcome.ticksSearched += planned.ticksSearched;
        Flight& found = planned.flight;
        if (found.empty() || !judge(level, def, found).cleared()) {
            // Beyond the search in the time it had: the player plays on with the best that it knows, and tries
            // again after the next touch, from nearer the end.
            ++outcome.replansLost;
            outcome.lostPlanAt = outcome.lostPlanAt.value_or(hand.done.back().tick);
        }
        plan = found.empty() ? expected : std::move(found);
        next = hand.done.size();
    }
    outcome.verdict = judge(level, def, hand.done);
    return outcome;
}

bool measure(int level, const FairDef& def) {
    const auto began = std::chrono::steady_clock::now();
    const std::string className = Catalogue::entries().at(level).className;
    const Flight stored = loadFlight(def.folder / (className + ".txt"));

    int won = 0;
    const int inPlay = playBegins(level, def, stored);
    int nudges = 0;
    int replans = 0;
    int replansLost = 0;
    std::int64_t ticksSearched = 0;
    Json failed = Json::array();
    for (int run = def.firstRun; run < def.firstRun + def.runs; ++run) {
        Dice dice(def.seed * 0x100000001b3 + static_cast<std::uint64_t>(level) * 1000 + run);
        const Outcome outcome = playFairly(level, def, stored, inPlay, dice);
        nudges += outcome.nudges;
        replans += outcome.replans;
        replansLost += outcome.replansLost;
        ticksSearched += outcome.ticksSearched;
        if (outcome.verdict.cleared()) {
            ++won;
            continue;
        }
        Json end{{"run", run}};
        end.update(toJson(outcome.verdict));
        end["lostPlanAt"] = outcome.lostPlanAt ? Json(*outcome.lostPlanAt) : Json();
        failed.push_back(end);
    }

    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - began;
    const Json report{{"level", level},
                      {"class", className},
                      {"jitter", def.jitter},
                      {"replanTicks", def.replanTicks},
                      {"firstRun", def.firstRun},
                      {"runs", def.runs},
                      {"won", won},
                      {"share", def.runs ? std::round(100.0 * won / def.runs) / 100 : 0.0},
                      {"nudges", nudges},
                      {"replans", replans},
                      {"replansLost", replansLost},
                      {"ticksSearched", ticksSearched},
                      {"failed", failed},
                      {"seconds", std::round(taken.count() * 10) / 10}};
    std::cout << report.dump() + '\n' << std::flush;
    return true;
}

} // namespace

bool fair(const FairDef& def) {
    const std::vector<int> levels = levelsNamed(def.levels);
    if (levels.size() == 1)
        return measure(levels.front(), def);
    return eachApart(levels, def.jobs, [&def](int level) { return measure(level, def); });
}

} // namespace sim
