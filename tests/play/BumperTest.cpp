// Rocks and springboards that throw the hero back: a rock by its bounce, a springboard by its boost, and one knock
// heard for each meeting, even of two rocks.

#include "play/mechanics/Boulder.h"
#include "play/mechanics/Springboard.h"
#include "support/LevelTest.h"

namespace game {
namespace {

struct BumperTest : LevelTest {
    /// How fast a hero that flies up at 5 m/s into what `build` puts at (480, 900) comes away from it.
    float reboundFrom(const std::function<void(Level&)>& build) {
        restart();
        const b2Body& hero = *fixture(build, solarRules()).hero.body;
        level().rules.hero.spin = 0;
        launch({480, 600}, {0, 5});
        EXPECT_GT(ticksUntil([&] { return hero.GetLinearVelocity().y < 0; }), 0);
        return hero.GetLinearVelocity().Length();
    }

    long knocks() const { return std::ranges::count(playedEffects, "cheese_asteroid.ogg"); }
};

TEST_F(BumperTest, ARockThrowsTheHeroBackByItsBounce) {
    for (const float bounce : {1.0f, 3.0f}) {
        const Boulder::Def def{
            .at = {480, 900}, .rotation = 0, .kind = BarrierObject::Kind::Anchored, .bounce = bounce};
        EXPECT_NEAR(reboundFrom([&](Level& l) { l.place<Boulder>(def); }), 5 * bounce, 0.1f);
        EXPECT_EQ(knocks(), 1);
    }
}

TEST_F(BumperTest, AWallMultipliesTheRebound) {
    const auto rebound = [this](float boost) {
        return reboundFrom([&](Level& l) { l.place<Springboard>({.at = {480, 900}, .rotation = 90, .boost = boost}); });
    };
    const float plain = rebound(1);
    EXPECT_NEAR(rebound(2), 2 * plain, 0.01f);
    EXPECT_EQ(knocks(), 1);
}

TEST_F(BumperTest, TwoRocksMeetWithOneKnock) {
    fixture({}, solarRules());
    const BarrierObject& struck = level().place<Boulder>({.at = {480, 900}}).rock;
    level().place<Boulder>({.at = {200, 900}}).rock.body->SetLinearVelocity({10, 0});
    wait(1);
    EXPECT_GT(struck.x(), 480);
    EXPECT_EQ(knocks(), 1);
}

} // namespace
} // namespace game
