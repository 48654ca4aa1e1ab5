// Every way a run can be lost, from straying off the screen to a sun's fireball, ends the run and brings the panel at
// its own moment.

#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/Heat.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/RoamingVoid.h"
#include "play/mechanics/StoneCannon.h"
#include "play/mechanics/ThrownRock.h"
#include "play/mechanics/Turret.h"
#include "support/LevelTest.h"

namespace game {
namespace {

/// Where the hero starts in most cases, flying upward.
constexpr Vec2 start{480, 600};
/// A place in its way.
constexpr Vec2 ahead{480, 900};

// The members with defaults stand last so that a row can leave them out: the hero then starts at
// {480, 600} and flies straight up at a danger placed 300 units above it. A row that sets its own
// starting point has to give the velocity too, as LeavingBelow does.
struct WayToLose {
    const char* name;
    // Runs before the hero is launched. The three rows for leaving the screen leave it empty,
    // because they need no danger in the level.
    std::function<void(Level&)> build;
    float secondsToPanel; ///< From the moment that the run is decided, under the Solar rules.
    b2Vec2 velocity{0, 10};
    Vec2 from = start;
};

void placeDriftingTrap(Level& level) {
    // The single height given must yield at least one trap, since the first is taken unchecked. It
    // is put right in the hero's way, so the case does not depend on where the trap would have
    // drifted.
    const BubbleTrap& trap = *level.place<DriftingTraps>({.heights = {ahead.y}}).traps().front();
    trap.moveBodyTo(ahead);
    trap.body->SetLinearVelocity({5, 0});
}

// clang-format off
const WayToLose ways[] = {
    {"LeavingSideways", {}, 1, {-20, 0}},
    {"LeavingBelow", {}, 1, {0, -10}, {480, -90}},
    {"LeavingAbove", {}, 1, {0, 10}, {100, 3600}},
    {"AlienHand", [](Level& l) { l.place<Aliens>({.aliens = {{{280, 860}}}}); }, 2.7f},
    {"AlienLaser", [](Level& l) { l.place<Aliens>({.aliens = {{{900, 100}}}}); }, 2.7f, {0, 0}},
    {"Beam", [](Level& l) { l.rules.beams.burstDelay = 0.5f; l.place<Beam>({.at = ahead}); }, 3.2f},
    {"CarriedOffInABubble", placeDriftingTrap, 1},
    {"VoidHole", [](Level& l) { l.place<RoamingVoid>({}).hole.moveBodyTo(ahead); }, 1.4f},
    {"ExplodingPlanet", [](Level& l) { l.place<Mine>({.at = ahead}); }, 2.7f},
    {"FleetShip", [](Level& l) { l.place<Fleet>({.at = ahead}); }, 2.7f},
    {"FleetVolley", [](Level& l) { l.place<Fleet>({.at = {100, start.y - 72}}); }, 2.7f, {0, 0}},
    {"Frost", [](Level& l) { l.place<Frost>({.at = ahead}); l.place<Frost>({.at = {480, 1200}}); }, 2.7f},
    {"Heat", [](Level& l) { l.place<Heat>({.at = ahead}); l.place<Heat>({.at = {480, 1200}}); }, 2.7f},
    {"GravityPlanet", [](Level& l) { l.place<PullingPlanet>({.at = {480, 1500}}); }, 2.7f},
    {"ThrownRock", [](Level& l) { l.place<ThrownRock>({}).thrower.rock.moveBodyTo(ahead); }, 2.7f},
    {"Sun", [](Level& l) { l.place<BlazingSun>({.at = ahead}); }, 2.7f},
    {"Fireball", [](Level& l) { l.place<BlazingSun>({.at = start - Vec2{400, 160}}); }, 2.7f, {0, 0}},
    {"CannonStone", [](Level& l) { auto& gun = l.place<StoneCannon>({.y = ahead.y}); gun.tapped(gun.tapTargets()[0]); }, 2.7f},
    {"BeaconShot", [](Level& l) { l.place<Fleet>({.at = {900, ahead.y}, .harmless = true}); l.place<Turret>({.y = ahead.y}); }, 2.7f},
};
// clang-format on

struct WaysToLose : LevelTest, testing::WithParamInterface<WayToLose> {};

TEST_P(WaysToLose, EndTheRunAndShowThePanelOnTime) {
    fixture(GetParam().build, solarRules());
    launch(GetParam().from, GetParam().velocity);

    // Must succeed before the panel is timed, because the count below goes on from the tick at
    // which this one stops. A run that is not decided in time gives -1 and ends the case here.
    ASSERT_GT(ticksUntil([] { return level().ending.isOver(); }), 0);
    EXPECT_EQ(state(), RunState::Lost);
    // One tick of leeway either way: at 60 ticks a second, 2.7 s is 162 ticks, so 161 to 163 pass.
    EXPECT_NEAR(ticksUntil(panelShows), ticksIn(GetParam().secondsToPanel), 1);
}

// The row's name becomes the last part of the test's name, so each must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, WaysToLose, testing::ValuesIn(ways), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace game
