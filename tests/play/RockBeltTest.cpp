// A belt of rocks laid in even rows, which the hero ploughs through without losing speed and which drifts on where it
// is struck.

#include "objects/RockBelt.h"

#include "support/LevelTest.h"

namespace game {
namespace {

struct RockBeltTest : LevelTest {
    static constexpr Vec2 origin{300, 1000};

    const std::vector<Actor*>& rocks(int perRow, int rows) {
        Level& made = fixture({}, solarRules());
        return made.stage.add<RockBelt>(made.world, origin, perRow, rows).getAllObjects();
    }
};

TEST_F(RockBeltTest, RowsRiseFromTheOriginAtEvenSpacings) {
    const auto& grid = rocks(2, 3);
    ASSERT_EQ(grid.size(), 6U);
    const Vec2 spacing = grid[3]->position() - origin;
    EXPECT_GE(std::min(spacing.x, spacing.y), 60);
    EXPECT_LE(std::max(spacing.x, spacing.y), 99);
    EXPECT_EQ(grid[0]->position(), origin);
    EXPECT_EQ(grid[1]->position(), (origin + Vec2{spacing.x, 0}));
    EXPECT_EQ(grid[4]->position(), (origin + Vec2{0, 2 * spacing.y}));
}

TEST_F(RockBeltTest, TheHeroPloughsThroughAndTheRockDriftsOn) {
    const Actor& rock = *rocks(1, 1).front();
    launch(origin - Vec2{0, 200}, {0, 5});
    wait(2);
    EXPECT_NEAR(level().hero.body->GetLinearVelocity().y, 5, 0.01);

    launch({800, 400});
    const Vec2 struckTo = rock.position();
    wait(1);
    EXPECT_GT(distance(rock.position(), struckTo), 30);
}

} // namespace
} // namespace game
