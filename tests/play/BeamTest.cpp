// The burning beams: deadly along their line but not at their glowing ends, their body always under the picture the
// player sees as they move or turn, and a shield that saves the hero once and only for its grace.

#include "play/mechanics/Beam.h"

#include "support/LevelTest.h"

namespace game {
namespace {

// Puts one beam in a level and checks whom it burns, where its body lies and how a shield holds it
// off. beamIn() builds the level and returns the beam's Radiation, whose picture and physics body
// the tests compare. The hero is either flown across the line or set down on it, and the run's
// state tells whether it burned.
struct BeamTest : LevelTest {
    static constexpr Vec2 centre{480, 900};

    Radiation& beamIn(const Beam::Def& def, LevelRules rules = beamVoidRules()) {
        fixture([&](Level& level) { level.place<Beam>(def); }, std::move(rules));
        return *find<Radiation>();
    }
};

TEST_F(BeamTest, BurnsAlongItsLineButNotAtItsGlowingEnds) {
    // Leaves 150 off each end of the picture: one 1000 wide would burn up to 350 from its centre.
    const float halfLine = (Radiation::pictureWidth() - 300) / 2;
    const struct {
        float length;
        float beyondCentre;
        bool burns;
    } cases[] = {{1, halfLine, true}, {1, halfLine + 90, false}, {0.5f, halfLine, false}};

    for (const auto& [length, beyondCentre, burns] : cases) {
        beamIn({.at = centre, .length = length});
        launch({centre.x + beyondCentre, 600}, {0, 10});
        wait(2);
        EXPECT_EQ(state() == RunState::Lost, burns) << length << " at " << beyondCentre;
    }
}

TEST_F(BeamTest, TheBodyStaysUnderAPictureThatMovesOrTurns) {
    const Beam::Def movers[] = {
        {.at = centre, .rotation = 30, .route = shuttle(centre, {900, 1200}), .routeDelay = 1},
        {.at = centre, .orbit = Beam::Orbit{.centre = {480, 1200}}},
        {.at = centre, .turn = Beam::Turn{}},
        {.at = centre, .spin = -0.25f},
    };
    for (const Beam::Def& def : movers) {
        const Radiation& beam = beamIn(def);
        wait(3);
        // Makes sure that the beam has moved or turned at all, since a still one would pass the
        // next checks trivially.
        EXPECT_TRUE(beam.position() != def.at || beam.rotation() != def.rotation);
        EXPECT_LT(distance(toPoints(beam.body->GetPosition()), beam.position()), 0.01f);
        // Box2D angles are radians counted anticlockwise, while the picture's rotation is in
        // clockwise degrees, hence the minus sign.
        EXPECT_NEAR(-degrees(beam.body->GetAngle()), beam.rotation(), 0.01f);
    }
}

TEST_F(BeamTest, AShieldBouncesTheHeroOffOnce) {
    beamIn({.at = centre});
    level().powerUps.grant(PowerUp::Shield);
    launch({centre.x, 600}, {0, 10});
    tick();
    ASSERT_GT(ticksUntil([] { return !level().shield.isUp(); }), 0);
    // The hero has to outlive the hit that used up the shield; the second flight then meets the
    // same beam without one.
    wait(0.6f);
    EXPECT_EQ(state(), RunState::Playing);

    launch({centre.x, 600}, {0, 10});
    wait(1);
    EXPECT_EQ(state(), RunState::Lost);
}

TEST_F(BeamTest, TheGraceAfterAShieldedHitRunsOut) {
    beamIn({.at = centre, .shieldGrace = 1});
    level().shield.ActivateBubble();
    // Each check sets the hero on the beam again, so a bounce cannot carry it out of reach. The
    // ticks counted are thus how long the grace lasts: about one second for a shieldGrace of 1.
    const auto lostOnTheBeam = [] {
        launch(centre);
        return state() == RunState::Lost;
    };
    EXPECT_NEAR(ticksUntil(lostOnTheBeam), ticksPerSecond, 3);
}

} // namespace
} // namespace game
