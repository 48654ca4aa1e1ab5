// The alien ship's volleys: they hit only on the side they fire to and stop short of a rock in their way, and a ship
// without health is gone for good.

#include "play/mechanics/Fleet.h"

#include "objects/RockBelt.h"
#include "support/LevelTest.h"

namespace game {
namespace {

struct FleetTest : LevelTest {
    /// A ship whose first volley, after six seconds, passes through `inLine`.
    static constexpr Vec2 ship{100, 928};
    static constexpr Vec2 inLine{800, 1000};

    static int ticksToLoss() {
        return ticksUntil([] { return level().ending.isOver(); }, ticksIn(9));
    }
};

TEST_F(FleetTest, AVolleyHitsOnlyOnItsOwnSideAndShortOfABlocker) {
    fixture([](Level& l) { l.place<Fleet>({.at = ship}); }, solarRules());
    launch(inLine);
    EXPECT_NEAR(ticksToLoss(), ticksIn(6.65f), 4);

    fixture([](Level& l) { l.place<Fleet>({.at = ship, .fires = Fleet::leftward}); }, solarRules());
    launch(inLine);
    EXPECT_EQ(ticksToLoss(), -1);

    fixture(
        [](Level& l) {
            auto& belt = l.stage.add<RockBelt>(l.world, Vec2{450, inLine.y}, 1, 1);
            l.place<Fleet>({.at = ship, .blockers = belt.getAllObjects()});
        },
        solarRules());
    launch(inLine);
    EXPECT_EQ(ticksToLoss(), -1);
}

TEST_F(FleetTest, AShipWithoutHealthIsGoneForGood) {
    fixture([](Level& l) { l.place<Fleet>({.at = ship}).fleet.SetShipHealth(0); }, solarRules());
    tick();
    launch(ship);
    EXPECT_EQ(ticksToLoss(), -1);
}

} // namespace
} // namespace game
