// A planet that goes off as a mine: its burst outlasts it, and once gone it stays harmless, however often its level
// calls it again, with no second blast or loss.

#include "play/mechanics/Mine.h"

#include "support/LevelTest.h"

namespace game {
namespace {

using MineTest = LevelTest;

TEST_F(MineTest, TheBurstOutlastsThePlanetWhichStaysInert) {
    constexpr Vec2 at{480, 900};
    ExploadingPlanet& planet = fixture().place<Mine>({.at = at}).planet;
    const auto bursts = [&] {
        return std::ranges::count_if(level().stage.children(), [&](const auto& child) {
            return dynamic_cast<const ParticleSystem*>(child.get()) && distance(child->position(), at) < 2;
        });
    };
    planet.Expload();
    wait(1);
    EXPECT_FALSE(planet.isVisible());
    EXPECT_EQ(bursts(), 1);

    wait(2);
    ASSERT_EQ(find<ExploadingPlanet>(), &planet) << "its level still calls it";
    planet.Expload();
    launch(at);
    tick(5);
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(state(), RunState::Playing);
    EXPECT_EQ(std::ranges::count(playedEffects, "explosion.ogg"), 1);
}

} // namespace
} // namespace game
