// Boils a moment of a run down to what the search compares: the hero's place, speed and heading, the asteroid held, the
// switches and the phase of what moves, and what the moment cost in ticks, energy and coins.

#include "solver/Sighting.h"

namespace sim {

using namespace game;

namespace {

constexpr float regionSize = 140;
constexpr float cellSize = regionSize / 2;
constexpr int headings = 12;
/// Where things move, the same place at another time is another situation.
constexpr int phaseTicks = 50;
constexpr int phases = 6;
/// The way may open only after a long wait at the entrance, so each spell of that is a region of its own.
constexpr int spellTicks = 150;
constexpr int spells = 10;

constexpr int ticksPerEnergy = 20;
constexpr int ticksForNoCoin = 200;

std::uint64_t keyOf(std::uint64_t key, auto... parts) {
    ((key = (key ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(parts))) * 0x9e3779b97f4a7c15,
      key ^= key >> 29),
     ...);
    return key;
}

} // namespace

Sighting Sighting::of(const Run& run, const Course& course, const SwitchLog& switches) {
    const Level& level = run.level();
    const Vec2 at = level.hero.position();
    const b2Vec2 velocity = level.hero.body->GetLinearVelocity();
    const float speed = std::floor(1.5f * std::log2(1 + velocity.Length()));
    const float heading = speed == 0 ? 0 : std::round(degrees(std::atan2(velocity.y, velocity.x)) * headings / 360);
    const Gravity::Well* held = level.gravity.held();
    const bool thingsMove = !level.mechanics().empty() ||
                            std::ranges::any_of(level.gravity.wells(), [](auto& w) { return !w.def.route.empty(); });

    const bool waits = thingsMove && speed == 0 && distance(at, level.rules.gates.heroStart) < regionSize;
    const int spell = waits ? std::min(run.ticks() / spellTicks, spells) : 0;

    const std::uint64_t region =
        keyOf(1, std::floor(at.x / regionSize), std::floor(at.y / regionSize), course.waypointsPassed(), spell,
              level.powerUps.isTeleportArmed(), level.powerUps.isDragArmed(), level.shield.isUp());
    return {.region = region,
            .cell = keyOf(region, std::floor(at.x / cellSize), std::floor(at.y / cellSize), speed, heading,
                          switches.state(), held ? held - level.gravity.wells().data() : -1,
                          thingsMove ? run.ticks() / phaseTicks % phases : 0),
            .tick = run.ticks(),
            .cost = run.ticks() + ticksPerEnergy * (100 - level.energy.remaining()) +
                    (level.coins.score() == 0 ? ticksForNoCoin : 0),
            .progress = course.progress()};
}

} // namespace sim
