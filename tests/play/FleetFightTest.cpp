// Fighting the alien ships back: a cannon rolls stones from one tap to the next and blasts the ships in line, a stone
// spares a hero it visibly misses, and a beacon shoots down the ships in its band nearest first.

#include "play/mechanics/StoneCannon.h"
#include "play/mechanics/Turret.h"
#include "support/LevelTest.h"

namespace game {
namespace {

/// Cannons and beacons against ships, well above a hero that rests at the entrance.
struct FleetFight : LevelTest {
    FleetFight() { fixture({}, solarRules()); }

    static AlienFleet& ship(Vec2 at) { return level().place<Fleet>({.at = at}).fleet; }
    static bool stonesRoll() { return std::ranges::any_of(findAll<Stone>(), &Node::isVisible); }
};

TEST_F(FleetFight, ACannonRollsStonesFromOneTapToTheNext) {
    const AlienFleet& inLine = ship({800, 1000});
    const AlienFleet& farAbove = ship({800, 2000});
    const Vec2 handle = level().place<StoneCannon>({.y = 1000}).tapTargets().front();

    tapStage(handle + Vec2{400, 0});
    wait(2);
    EXPECT_FALSE(stonesRoll());

    tapStage(handle);
    wait(4);
    EXPECT_TRUE(stonesRoll());
    EXPECT_TRUE(inLine.hasExploded());
    EXPECT_FALSE(farAbove.hasExploded());

    tapStage(handle);
    EXPECT_GT(ticksUntil([] { return !stonesRoll(); }, 3 * ticksPerSecond), 0);
    EXPECT_EQ(state(), RunState::Playing);
}

TEST_F(FleetFight, AStoneSparesAHeroThatItPassesVisiblyClear) {
    b2World apart(b2Vec2_zero);
    Stone stone("main_asteroid_1.png", apart, {480, 1000});
    stone.setRotation(45);
    launch({480, 1000 - 260});
    EXPECT_FALSE(stone.rockBox().intersects(level().hero.boundingBox()));
    launch({480, 1000 - 220});
    EXPECT_TRUE(stone.rockBox().intersects(level().hero.boundingBox()));
}

TEST_F(FleetFight, ABeaconShootsDownTheShipsInItsBandNearestFirst) {
    for (const auto side : {Turret::onLeft, Turret::onRight}) {
        fixture({}, solarRules());
        const float outward = side == Turret::onLeft ? 1 : -1;
        // The shot that finishes the near ship must not hang where that stood.
        const AlienFleet& second = ship({480 + 400 * outward, 1200});
        const AlienFleet& first = ship({480, 1000});
        const AlienFleet& outOfBand = ship({480, 1600});
        const Beacon& beacon = level().place<Turret>({side, 1000}).beacon;

        ASSERT_GT(ticksUntil([&] { return first.hasExploded(); }), 0);
        EXPECT_FALSE(second.hasExploded());
        ASSERT_GT(ticksUntil([&] { return second.hasExploded(); }), 0);
        wait(2);
        EXPECT_EQ(outOfBand.GetShipHealth(), 100);

        EXPECT_FALSE(beacon.laserInFlight);
        launch(beacon.laserSprite.position());
        tick(2);
        EXPECT_EQ(state(), RunState::Playing) << "a resting laser is harmless";
    }
}

} // namespace
} // namespace game
