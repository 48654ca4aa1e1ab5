// The flasks that shrink or grow the hero: each changes picture and body alike once, never past the smallest size,
// flasks that belong together are spent as one dose, and a bubble keeps the hero off its flask until it pops.

#include "play/mechanics/Potion.h"

#include "support/LevelTest.h"

namespace game {
namespace {

struct PotionTest : LevelTest {
    PotionTest() {
        LevelRules rules = solarRules();
        rules.exit.straightensHero = false;
        fixture({}, rules);
    }

    static float heroRadius() { return radiusOf(*level().hero.body) * pointsPerMetre; }

    /// Sets the hero down on a new flask, until the change is complete.
    static Potion& drink(Potion::Def def) {
        def.at = {480, 900};
        Potion& potion = level().place<Potion>(def);
        launch(def.at);
        wait(1.2f);
        return potion;
    }
};

TEST_F(PotionTest, EachFlaskResizesPictureAndBodyOnce) {
    const Quorvane& hero = level().hero;

    EXPECT_FALSE(drink({.amount = 0.5f}).flask.isVisible());
    EXPECT_FLOAT_EQ(hero.scaleX(), 0.3f);
    EXPECT_FLOAT_EQ(heroRadius(), hero.width() / 4);

    drink({.kind = Potion::Kind::Grows, .amount = 0.4f});
    EXPECT_FLOAT_EQ(hero.scaleX(), 0.7f);
    EXPECT_FLOAT_EQ(heroRadius(), hero.width() - 100);
    EXPECT_EQ(std::ranges::count(playedEffects, "shrink_sound.ogg"), 2);
}

TEST_F(PotionTest, FurtherShrinkingNeverMirrorsTheHero) {
    for (int i = 0; i < 3; ++i)
        drink({});
    EXPECT_FLOAT_EQ(level().hero.scaleX(), Flask::smallestScale);
}

TEST_F(PotionTest, FlasksOfOneTagAreSpentTogetherForOneDose) {
    const Flask& twin = level().place<Potion>({.at = {200, 2000}, .amount = 0.4f, .tag = 2323}).flask;
    drink({.amount = 0.4f, .tag = 2323});
    EXPECT_FALSE(twin.isVisible());
    EXPECT_FLOAT_EQ(level().hero.scaleX(), 0.4f);
}

TEST_F(PotionTest, ABubbleKeepsTheHeroOffItsFlaskUntilItHasPopped) {
    const Potion& potion = level().place<Potion>({.at = {480, 1000}, .inBubble = true});
    launch({480, 600}, {0, 5});
    ASSERT_GT(ticksUntil([&] { return !potion.bubble->isVisible(); }), 0);
    EXPECT_TRUE(potion.flask.isVisible());

    launch(potion.flask.position());
    tick(3);
    EXPECT_FALSE(potion.flask.isVisible());
}

} // namespace
} // namespace game
