// The exit gate's pull on the hero: it catches a hero within reach only while it may and lets go only once the hero
// is far, and it stretches and turns the hero step by step on the way in, then undoes it.

#include "objects/Gate.h"

#include "objects/Quorvane.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr float exitY = 2000;

struct GateTest : GameTest {
    b2World world{b2Vec2_zero};
    Gate exit{Space::Void, Gate::Kind::Exit, &world, exitY};
    Quorvane hero{world, {480, exitY - 400}};

    /// Puts the hero that far below the gate, and brings the gate's near test up to date.
    bool nearAt(float below) {
        hero.setPosition(exit.position() - Vec2{0, below});
        return exit.IsZibNearExitGate(hero);
    }
};

TEST_F(GateTest, CatchesAHeroWithinReachOnlyWhenAllowedAndLetsGoOnlyWhenItIsFar) {
    const struct {
        float below;
        bool allowed;
        bool caught;
    } steps[] = {
        {499, false, false}, // near, but not allowed
        {499, true, true},   // caught
        {300, false, true},  // an allowance withdrawn changes nothing once it is caught
        {500, true, false},  // let go
        {499, true, true},   // caught again
        {700, false, false}, // and let go
    };
    for (const auto& [below, allowed, caught] : steps) {
        exit.AllowForce(allowed);
        EXPECT_EQ(nearAt(below), below < 500) << below;
        EXPECT_EQ(exit.nearExit, caught) << below << (allowed ? " allowed" : "");
    }
}

TEST_F(GateTest, StretchesAndTurnsAPulledHeroStepByStepAndThenUndoesIt) {
    hero.setPosition(exit.position() - Vec2{0, 400});
    hero.moveBodyTo(hero.position() - Vec2{300, 0}); // the goal stands up and to the right of the body
    for (int i = 0; i < 12; ++i)
        exit.PullZibBody(hero);
    EXPECT_FLOAT_EQ(hero.scaleX(), Quorvane::normalScale);
    EXPECT_NEAR(hero.scaleY(), 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(hero.rotation(), 12); // one degree a tick, clockwise, well short of its heading
    EXPECT_EQ(hero.z(), Gate::usualZ - 1000);
    world.Step(tickSeconds, 8, 1);
    EXPECT_GT(hero.body->GetLinearVelocity().x, 0);
    EXPECT_GT(hero.body->GetLinearVelocity().y, hero.body->GetLinearVelocity().x);

    hero.setRotation(5);
    for (int i = 0; i < 8; ++i)
        Gate::ConvertZibTONormal(hero);
    EXPECT_NEAR(hero.scaleY(), Quorvane::normalScale, 1e-5f);
    EXPECT_EQ(hero.rotation(), 0);
    EXPECT_EQ(hero.z(), Gate::usualZ - 1000);
}

} // namespace
} // namespace game
