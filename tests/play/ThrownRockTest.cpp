// The rock thrown at the hero comes in only where its arrow warned the player, and destroys a hero who stays there
// with one blast and the panel on time.

#include "play/mechanics/ThrownRock.h"

#include "support/LevelTest.h"

namespace game {
namespace {

using ThrownRockTest = LevelTest;

TEST_F(ThrownRockTest, ComesInWhereItsArrowWarnedAndDestroysTheHeroThere) {
    const BloodyRock& thrower = fixture({}, rockVoidRules()).place<ThrownRock>({}).thrower;

    ASSERT_NEAR(ticksUntil([&] { return thrower.arrow.isVisible(); }), ticksIn(7), 1);
    launch(thrower.arrow.position());
    EXPECT_NEAR(ticksUntil([&] { return !thrower.arrow.isVisible(); }), ticksIn(2), 1);

    ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, ticksIn(2)), 0);
    EXPECT_NEAR(ticksUntil(panelShows), ticksIn(2.5f), 1);
    EXPECT_EQ(std::ranges::count(playedEffects, "explosion.ogg"), 1);
}

} // namespace
} // namespace game
