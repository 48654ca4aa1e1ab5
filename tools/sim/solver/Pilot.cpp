// Plays on from any moment of a run as a careless but sensible player would: it grabs asteroids in reach, swings a
// while and mostly lets go when heading somewhere, with a power-up now and then.

#include "solver/Pilot.h"

namespace sim {

using namespace game;
using enum Gesture::Kind;

namespace {

/// An aimed release that has not come about this many ticks after it was due is made blindly.
constexpr int aimPatience = 200;
/// What is as near as this is being circled, not flown to.
constexpr float orbitRadius = 300;
constexpr float aimScatter = 260;
constexpr float dragPointsPerTick = 30;

} // namespace

Pilot::Pilot(Run& run, const Course& course, Dice& dice)
    : run_(run), level_(run.level()), course_(course), controls_(run), dice_(dice),
      switchRate_(1.0f / static_cast<float>(dice.spread(20, 400))),
      powerUpRate_(1.0f / static_cast<float>(dice.spread(10, 300))),
      idleUntil_(run.ticks() + (dice.chance(0.15f) ? dice.spread(50, 300) : 0)) {
    plan();
}

void Pilot::act() {
    if (const auto finger = run_.finger()) {
        drag(*finger);
        return;
    }
    if (run_.ticks() < idleUntil_)
        return;
    if (controls_.steersByTilt() && dice_.chance(powerUpRate_))
        run_.perform(Tilt, {dice_.chance(0.4f) ? 0 : static_cast<float>(dice_.below(17) - 8) / 8, 0});

    const bool aimed = aim_ && headingCrossesAim();
    const int overdue = run_.ticks() - notBefore_;
    if (run_.handIsFree() && overdue >= 0) {
        if (!level_.gravity.isOn())
            grab();
        else if (!aim_ || aimed || overdue > aimPatience)
            swing();
    }
    if (run_.handIsFree())
        useSwitches(aimed && overdue >= 0);
    if (run_.handIsFree())
        usePowerUps();
}

void Pilot::plan() {
    aim_.reset();
    lastSide_ = 0;
    const bool holding = level_.gravity.isOn();
    if ((holding || !controls_.switches().empty()) && dice_.chance(0.6f))
        aim_ = pickAim();
    const int wait = holding && !aim_ ? dice_.spread(8, 200) - 8 : dice_.spread(2, 150) - 2;
    notBefore_ = run_.ticks() + wait;
}

Vec2 Pilot::pickAim() {
    const Vec2 scatter = dice_.within({{-aimScatter, -aimScatter}, {2 * aimScatter, 2 * aimScatter}});
    const Vec2 hero = level_.hero.position();
    const Vec2 goal = course_.goal();
    if (dice_.chance(0.1f) && !level_.coins.all().empty())
        return dice_.oneOf(level_.coins.all())->position();
    const std::vector<Vec2> stones = controls_.steppingStones();
    if (!stones.empty() && dice_.chance(0.8f)) {
        // Of a few that lie further on, the nearest.
        std::optional<Vec2> nearest;
        for (int draw = 0; draw < 5; ++draw) {
            const Vec2 at = dice_.oneOf(stones);
            if (distance(at, goal) < distance(hero, goal) && distance(at, hero) > orbitRadius &&
                (!nearest || distance(at, hero) < distance(*nearest, hero)))
                nearest = at;
        }
        if (nearest)
            return *nearest + scatter;
    }
    return goal + scatter;
}

bool Pilot::headingCrossesAim() {
    const b2Vec2 heading = level_.hero.body->GetLinearVelocity();
    const b2Vec2 toAim = toMetres(*aim_ - level_.hero.position());
    const float side = b2Cross(heading, toAim);
    return std::exchange(lastSide_, side) * side < 0 && b2Dot(heading, toAim) > 0;
}

void Pilot::swing() {
    const Well* held = level_.gravity.held();
    const std::optional<Vec2> handle = controls_.handleOf(*held);
    shunned_ = held;
    // Going straight over to the next asteroid is the only way off one that is out of view, and flings from no crystal.
    if ((!handle || dice_.chance(0.2f)) && grab())
        return;
    if (tap(handle)) {
        shunned_ = dice_.chance(0.8f) ? held : nullptr;
        plan();
    }
}

bool Pilot::grab() {
    if (level_.gravity.wells().empty())
        return false;
    // One draw a tick, which also varies the moment.
    const Well& well = dice_.oneOf(level_.gravity.wells());
    if (&well == shunned_ || !controls_.reaches(well, 40) || !tap(controls_.handleOf(well)))
        return false;
    plan();
    return true;
}

bool Pilot::tap(std::optional<Vec2> point) {
    if (point)
        run_.perform(Tap, *point);
    return point.has_value();
}

void Pilot::useSwitches(bool onAim) {
    if (!onAim && !dice_.chance(switchRate_))
        return;
    const std::vector<Vec2> switches = controls_.switches();
    if (switches.empty())
        return;
    // The nearest is likely a drone that the hero circles or passes.
    const Vec2 hero = level_.stage.toScene()(level_.hero.position());
    const Vec2 nearest = std::ranges::min(switches, {}, [hero](Vec2 at) { return distance(at, hero); });
    tap(onAim || dice_.chance(0.6f) ? nearest : dice_.oneOf(switches));
    if (!level_.gravity.isOn())
        plan();
}

void Pilot::usePowerUps() {
    const PowerUps& powerUps = level_.powerUps;
    if (powerUps.isTeleportArmed() && dice_.chance(powerUpRate_)) {
        tap(controls_.onScreen(pickSpot()));
    } else if (powerUps.isDragArmed() && dice_.chance(powerUpRate_)) {
        if (const auto hero = controls_.onScreen(level_.hero.position()))
            run_.perform(Press, *hero);
    }
}

void Pilot::drag(Vec2 finger) {
    if (!dragStep_) {
        const Vec2 way = pickSpot() - level_.hero.position();
        const Vec2 step = way * (dragPointsPerTick / std::max(way.length(), 1.0f));
        dragStep_ = Vec2{std::round(step.x), std::round(step.y)};
    }
    if (dice_.chance(0.06f) || !run_.isOpen(finger + *dragStep_)) {
        run_.perform(Release, finger);
        dragStep_.reset();
    } else {
        run_.perform(Move, finger + *dragStep_);
    }
}

Vec2 Pilot::pickSpot() {
    return level_.stage.fromScene(dice_.within(view().visibleArea()));
}

} // namespace sim
