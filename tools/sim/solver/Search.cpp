// Searches for a flight that clears a level by going back to promising situations and letting pilots try from there,
// then goes on a while for a shorter flight and one with more coins; the same budget finds the same flight.

#include "solver/Search.h"

#include "solver/GameHeap.h"
#include "solver/Pilot.h"

namespace sim {

using namespace game;

namespace {

constexpr int longestIntro = 60 * ticksPerSecond;
constexpr int ticksPerSighting = 5;
/// A pilot has this many ticks in which there is something to decide, and may coast for long in between.
constexpr int pilotTicks = 200;
constexpr int longestCoast = 15 * ticksPerSecond;
/// Moments this shortly before a loss are taken to be past saving.
constexpr int doomedTicks = 20;

/// Ticks to go on searching after the first win: for a shorter one, and for one with a coin.
constexpr std::int64_t polishTicks = 60'000;
constexpr std::int64_t coinHuntTicks = 1'000'000;
constexpr int ticksPerPointOfScore = 10;

} // namespace

Search::World::World(const SearchDef& def) : sandbox(def.sandbox), run(def.level), course(run.level(), def.waypoints) {}

void Search::World::keepTrack() {
    course.update();
    switches.update(run);
}

void Search::World::takeSighting() {
    sightings.push_back(Sighting::of(run, course, switches));
}

Search::Search(SearchDef def) : def_(std::move(def)), dice_(def_.seed) {
    const GameHeap::Use use;
    world_ = std::make_unique<World>(def_);
}

Flight Search::run() {
    if (!def_.after.empty()) {
        // All begins where that flight leaves off.
        flyFlightAfter();
        harvest();
        if (world_->run.isOver())
            return best_;
    }
    start_.save();
    if (!def_.from.empty()) {
        flyGivenFlight();
        harvest();
        // A flight refused before its first gesture, such as one made for another frame, gives nothing to go on.
        if (world_->run.record().size() == def_.after.size())
            def_.from.clear();
        start_.restore();
    }
    if (def_.after.empty()) {
        skipIntro();
        harvest();
        // A given flight may have got past the intro in its own way, so it has to be flown from the very start.
        if (def_.from.empty())
            start_.save();
    }

    while (!isSatisfied() && ticksFlown_ < def_.ticks) {
        const Archive::Entry entry = archive_.pick(dice_);
        start_.restore();
        travelTo(entry);
        branch_.save();
        // The longer the way here, the more tries it takes to be worth it.
        const std::int64_t enough = ticksFlown_ + 2 * entry.tick + 3 * pilotTicks;
        do {
            explore();
            harvest();
            branch_.restore();
        } while (++ticksFlown_ < enough);
    }
    return best_;
}

void Search::skipIntro() {
    const GameHeap::Use use;
    Run& run = world_->run;
    const auto inIntro = [&] { return run.level().ending.state() == RunState::Intro; };
    run.tick();
    if (inIntro() && run.level().rules.opening.tapSkipsPan) {
        const Rect screen = view().visibleArea();
        run.perform(Gesture::Kind::Tap, {std::round(screen.centre().x), std::round(screen.top() - 20)});
    }
    while (inIntro() && run.ticks() < longestIntro)
        run.tick();
    if (run.isOver())
        throw std::runtime_error("the run is over before play begins");
    world_->takeSighting();
}

void Search::flyFlightAfter() {
    const GameHeap::Use use;
    Run& run = world_->run;
    while (!run.isOver() && run.ticks() <= def_.after.back().tick) {
        run.follow(def_.after);
        world_->keepTrack();
    }
    world_->sightings.clear();
    if (!run.isOver())
        world_->takeSighting();
}

void Search::flyGivenFlight() {
    const GameHeap::Use use;
    Run& run = world_->run;
    while (!run.isOver() && run.ticks() < def_.from.back().tick + longestCoast) {
        try {
            run.follow(def_.from);
        } catch (const std::runtime_error&) {
            return; // The level has changed under the flight. What came before is still of use.
        }
        observe();
    }
}

void Search::travelTo(const Archive::Entry& entry) {
    const GameHeap::Use use;
    for (Run& run = world_->run; run.ticks() < entry.tick; ++ticksFlown_) {
        run.follow(*entry.flight);
        world_->keepTrack();
    }
    world_->sightings.clear();
}

void Search::explore() {
    const GameHeap::Use use;
    Run& run = world_->run;
    Pilot pilot(run, world_->course, dice_);
    const int lastTick = run.ticks() + pilotTicks + longestCoast;
    const auto hasTime = [&] { return std::ssize(world_->sightings) < pilotTicks / ticksPerSighting; };
    for (; !run.isOver() && run.ticks() < lastTick && hasTime(); ++ticksFlown_) {
        pilot.act();
        run.tick();
        observe();
    }
}

void Search::observe() {
    const Run& run = world_->run;
    world_->keepTrack();
    if (run.ticks() % ticksPerSighting == 0 && run.level().ending.state() == RunState::Playing &&
        Controls(run).offerChoice())
        world_->takeSighting();
}

void Search::harvest() {
    const Run& run = world_->run;
    const Level& level = run.level();
    std::span<const Sighting> hopeful = world_->sightings;
    while (level.ending.state() == RunState::Lost && !hopeful.empty() &&
           hopeful.back().tick > run.ticks() - doomedTicks)
        hopeful = hopeful.first(hopeful.size() - 1);
    archive_.add(run.record(), hopeful);

    if (level.ending.state() == RunState::Cleared) {
        const Win win{.cost = run.ticks() - ticksPerPointOfScore * level.coins.score(),
                      .hasCoin = level.coins.score() > 0,
                      .firstFoundAt = win_ ? win_->firstFoundAt : ticksFlown_};
        if (!win_ || std::pair(!win.hasCoin, win.cost) < std::pair(!win_->hasCoin, win_->cost)) {
            win_ = win;
            best_ = run.record();
        }
    } else if (!win_ && world_->course.progress() > bestProgress_) {
        bestProgress_ = world_->course.progress();
        best_ = run.record();
    }
}

bool Search::isSatisfied() const {
    return win_ && (!def_.polish || ticksFlown_ - win_->firstFoundAt > (win_->hasCoin ? polishTicks : coinHuntTicks));
}

} // namespace sim
