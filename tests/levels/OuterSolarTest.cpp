// The one-off turns of the Solar System's levels from 80 to 103: a flask fatal only where the level says, a bar and
// titles layered as they should be, a beam that is only a wall, a rock that blasts all, and a score kept where the
// selection looks.

#include "hud/InitLevelHudLayer.h"
#include "hud/LevelHud.h"
#include "objects/AlienLayerLevel.h"
#include "objects/BarrierObject.h"
#include "objects/ExploadingPlanet.h"
#include "objects/Flask.h"
#include "objects/Radiation.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using OuterSolarTest = LevelTest;

TEST_F(OuterSolarTest, TheFlaskIsFatalOnlyInLevel80) {
    for (const auto& [number, outcome] : {std::pair{78, RunState::Playing}, {80, RunState::Lost}}) {
        restart();
        play(number);
        launch(find<Flask>()->position());
        wait(0.9f);
        EXPECT_EQ(state(), RunState::Playing) << number;
        wait(0.3f);
        EXPECT_EQ(state(), outcome) << number;
    }
}

TEST_F(OuterSolarTest, OnlyLevel82ShowsThePowerUpBarOverTheHudAndTheTitlesOverBoth) {
    for (const auto& [number, barOverHud] : {std::pair{81, false}, {82, true}}) {
        restart();
        play(number);
        const std::vector<Node*>& order = level().drawOrder();
        const auto place = [&](const Node* node) { return std::ranges::find(order, node) - order.begin(); };
        EXPECT_EQ(place(&level().powerBar) > place(&level().hud), barOverHud) << number;
        const InitLevelHudLayer* titles = find<InitLevelHudLayer>();
        ASSERT_NE(titles, nullptr) << number;
        if (barOverHud)
            EXPECT_GT(place(titles), place(&level().powerBar));
        else
            EXPECT_EQ(titles->parent(), &level().hud);
    }
}

TEST_F(OuterSolarTest, TheUpperBeamOfLevel98IsOnlyAWall) {
    play(98);
    const Radiation& wall = *findAll<Radiation>().back();
    launch(wall.position() - Vec2{0, 150}, {0, 10});
    wait(1);
    EXPECT_EQ(state(), RunState::Playing);
    EXPECT_LT(level().hero.y(), wall.y());
}

TEST_F(OuterSolarTest, TheRockOfLevel102BlastsPlanetAndAlien) {
    play(102);
    const ExploadingPlanet& planet = *find<ExploadingPlanet>();
    const Vec2 lair = find<AlienLayerLevel>()->alienSprite.position();
    find<BarrierObject>()->moveBodyTo(planet.position());
    tick(3);
    EXPECT_TRUE(planet.hasExploded());

    // Nothing is left to bump into, or to shoot.
    launch(lair);
    wait(7);
    EXPECT_EQ(state(), RunState::Playing);
    EXPECT_LT(distance(level().hero.position(), lair), 1);
}

TEST_F(OuterSolarTest, Level103KeepsItsScoreWhereTheSelectionScreenLooks) {
    play(103);
    launch(level().coins.all().back()->position());
    tick(2);
    level().ending.LevelCleard();
    EXPECT_EQ(settings().getInt("solar33"), 10);
}

} // namespace
} // namespace game
