// Plays a level along its flight, a few rounds over, and times its ticks, its world's steps, its frames and the first
// frames that load its pictures.

#include "bench/LevelCost.h"

#include "Replay.h"
#include "Sandbox.h"
#include "app/Navigation.h"
#include "bench/BlindRenderer.h"
#include "bench/Series.h"
#include "bench/Stopwatch.h"
#include "engine/Random.h"

namespace sim {

using namespace game;

namespace {

constexpr int rounds = 3;
constexpr int endPanelTicks = 5 * ticksPerSecond;
/// How long the fill is averaged over at most: the opening, and the climb as a player begins it.
constexpr int fillTicks = 20 * ticksPerSecond;

void measureTicks(LevelCost& cost, const Flight& flight) {
    Series ticks;
    Series steps;
    for (int round = 0; round < rounds; ++round) {
        const Sandbox sandbox;
        Run run(cost.level);
        while (isWorthFollowing(run, flight)) {
            const int tick = run.ticks();
            ticks.offer(tick, secondsFor([&] { run.follow(flight); }));
            steps.offer(tick, run.level().world.GetProfile().step / 1000);
        }
    }
    cost.tick = ticks.mean();
    cost.worldStep = steps.mean();
}

double firstFrame(int level, BlindRenderer& renderer) {
    return secondsFor([&] {
        openLevel(level);
        director().tick();
        renderer.drawFrame(engine::director());
    });
}

/// Flies and draws the level up to its end panel, offers the time of each frame of the flight, and returns the fill.
double flyDrawn(LevelCost& cost, const Flight& flight, BlindRenderer& renderer, Series& frames) {
    // The fill is the mean over the frames of the level itself, up to its end: the end panel after a flight that
    // wins early must not make a level look cheaper than what a player sees of it.
    int filledFrames = 0;
    double filled = 0;
    const auto draw = [&](bool inLevel) {
        cost.drawCalls = std::max<double>(cost.drawCalls, renderer.drawFrame(engine::director()));
        if (inLevel && filledFrames < fillTicks) {
            filled += renderer.outputsFilled();
            ++filledFrames;
        }
    };
    resetRandom();
    openLevel(cost.level);
    draw(true);
    Run run(dynamic_cast<Level&>(*director().scene()));
    const auto playFrame = [&] {
        run.follow(flight);
        draw(true);
    };
    while (isWorthFollowing(run, flight)) {
        const int tick = run.ticks();
        frames.offer(tick, secondsFor(playFrame));
    }
    // A level that plays on by itself after the flight's last gesture counts until it ends; its end panel does not.
    while (!run.isOver() && filledFrames < fillTicks) {
        director().tick();
        draw(true);
    }
    for (int i = 0; i < endPanelTicks; ++i) {
        director().tick();
        draw(false);
    }
    return filled / filledFrames;
}

void measureFrames(LevelCost& cost, const Flight& flight) {
    const Sandbox sandbox;
    BlindRenderer renderer;
    cost.coldFirstFrame = firstFrame(cost.level, renderer);
    Series frames;
    // The fill takes no time, so the first flight tells it. Flown again in the same sandbox, a level need not play as
    // it did: the last level ends at its 64th tick.
    cost.fill = flyDrawn(cost, flight, renderer, frames);
    cost.coldWorstFrame = frames.quantile(1);

    cost.warmFirstFrame = INFINITY;
    for (int round = 1; round < rounds; ++round) {
        cost.warmFirstFrame = std::min(cost.warmFirstFrame, firstFrame(cost.level, renderer));
        flyDrawn(cost, flight, renderer, frames);
    }
    cost.frame = frames.quantile(0.99);
}

} // namespace

LevelCost LevelCost::measure(int level, const Flight& flight) {
    LevelCost cost{.level = level};
    measureTicks(cost, flight);
    measureFrames(cost, flight);
    return cost;
}

} // namespace sim
