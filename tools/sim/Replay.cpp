// Plays a flight to its end and reports how the run ended, its score, its ticks and how high the hero came.

#include "Replay.h"

#include <nlohmann/json.hpp>

namespace sim {
namespace {

constexpr int patience = 60 * engine::ticksPerSecond;

} // namespace

bool isWorthFollowing(const Run& run, const Flight& flight) {
    return !run.isOver() && run.ticks() < (flight.empty() ? 0 : flight.back().tick) + patience;
}

Verdict replay(Run& run, const Flight& flight) {
    const game::Level& level = run.level();
    float highestY = level.hero.y();
    while (isWorthFollowing(run, flight)) {
        run.follow(flight);
        highestY = std::max(highestY, level.hero.y());
    }
    return {.state = level.ending.state(),
            .score = level.coins.score(),
            .ticks = run.ticks(),
            .energy = level.energy.remaining(),
            .hero = level.hero.position(),
            .highestY = highestY};
}

nlohmann::ordered_json toJson(const Verdict& verdict) {
    const bool lost = verdict.state == game::RunState::Lost;
    return {{"outcome", verdict.cleared() ? "cleared" : (lost ? "lost" : "undecided")},
            {"score", verdict.score},
            {"ticks", verdict.ticks},
            {"energy", verdict.energy},
            {"hero", {std::lround(verdict.hero.x), std::lround(verdict.hero.y)}},
            {"highestY", std::lround(verdict.highestY)}};
}

} // namespace sim
