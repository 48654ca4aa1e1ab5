// The one-off turns of the Solar System's late levels: rocks that set off planets and put out snowballs, a red flask
// that loses the run, and planets that go off together.

#include "objects/BarrierObject.h"
#include "objects/ElementBall.h"
#include "objects/ExploadingPlanet.h"
#include "objects/Flask.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using InnerSolarLevels = LevelTest;

TEST_F(InnerSolarLevels, RocksIn172SetOffThePlanetAndPutOutASnowball) {
    play(172);
    const auto rocks = findAll<BarrierObject>();
    const auto& planet = *find<ExploadingPlanet>();
    const auto& ball = *find<snowBall>();
    tick(2);
    ASSERT_FALSE(planet.hasExploded());

    rocks[0]->moveBodyTo(ball.position());
    rocks[1]->body->SetLinearVelocity({0, 10});
    wait(1);
    EXPECT_TRUE(planet.hasExploded());
    EXPECT_FALSE(ball.isLive());
    EXPECT_EQ(state(), RunState::Playing);
}

TEST_F(InnerSolarLevels, TheSecondRedFlaskOf175LosesIt) {
    play(175);
    for (const ShrikningObject* flask : findAll<ShrikningObject>()) {
        EXPECT_EQ(state(), RunState::Playing);
        launch(flask->position());
        wait(1.2f);
    }
    EXPECT_EQ(state(), RunState::Lost);
}

TEST_F(InnerSolarLevels, ThePlanetsOf188GoOffTogether) {
    play(188);
    launch(find<ExploadingPlanet>()->position() - Vec2{100, 100});
    tick(3);
    EXPECT_EQ(std::ranges::count_if(findAll<ExploadingPlanet>(), &ExploadingPlanet::hasExploded), 2);
}

} // namespace
} // namespace game
