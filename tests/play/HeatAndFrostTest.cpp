// Fire and frost balls on the hero: two alike burn or freeze it, unlike ones cancel, a rock puts out only those it may,
// and a swinging ball acts where the player sees it.

#include "play/mechanics/Boulder.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/Heat.h"
#include "support/LevelTest.h"

namespace game {
namespace {

constexpr Vec2 spot{480, 900};

struct HeatAndFrostTest : LevelTest {
    static std::string condition() {
        const Quorvane& hero = level().hero;
        if (level().ending.isOver())
            return hero.isVisible() ? "frozen" : "burnt";
        return std::string(hero.checkIfHeatIsAdded() ? "hot" : "") + (hero.checkIfIceIsAdded() ? "icy" : "");
    }
};

TEST_F(HeatAndFrostTest, LikeBallsAddUpAndUnlikeBallsCancel) {
    // H and S are balls, and a space lets time pass.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"H ", "hot"},      {"S ", "icy"}, {"H S ", ""},      {"S H ", ""},      {"H H ", "burnt"},
        {"S S ", "frozen"}, {"SH ", ""},   {"SS ", "frozen"}, {"S H S ", "icy"}, {"S SH ", "icy"},
    };
    for (const auto& [balls, expected] : cases) {
        restart();
        fixture({}, solarRules());
        launch(spot);
        for (const char step : balls) {
            if (step == 'H')
                level().place<Heat>({.at = spot});
            else if (step == 'S')
                level().place<Frost>({.at = spot});
            else
                tick(5);
        }
        EXPECT_EQ(condition(), expected) << balls;
    }
}

TEST_F(HeatAndFrostTest, ARockPutsOutOnlyTheBallsThatItMayAbsorb) {
    fixture({}, solarRules());
    const snowBall& absorbed = level().place<Frost>({.at = spot, .rocksAbsorb = true}).ball;
    const snowBall& lasting = level().place<Frost>({.at = spot}).ball;
    level().place<Boulder>({.at = spot});
    tick(3);
    EXPECT_FALSE(absorbed.isLive());
    EXPECT_TRUE(lasting.isLive());
}

TEST_F(HeatAndFrostTest, ASwingingBallActsWhereItIsDrawn) {
    fixture({}, solarRules());
    const Vec2 home{100, spot.y};
    const snowBall& ball = level().place<Frost>({.at = home, .route = shuttle(home, {860, spot.y})}).ball;
    launch(spot);
    ASSERT_GT(ticksUntil([] { return condition() == "icy"; }), 0);
    EXPECT_TRUE(ball.boundingBox().intersects(level().hero.boundingBox()));
}

} // namespace
} // namespace game
