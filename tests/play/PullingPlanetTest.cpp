// A planet that pulls the hero within its reach alone, at no cost in energy, paused while a passage carries the hero,
// and showing its reach as the asteroids' ring closing in on it again and again.

#include "play/mechanics/PullingPlanet.h"

#include "engine/render/Texture.h"
#include "play/mechanics/HolePassage.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using PullingPlanetTest = LevelTest;

TEST_F(PullingPlanetTest, PullsWithinItsReachUnlessAPassagePausesIt) {
    Level& l = fixture();
    const Node& planet = l.place<PullingPlanet>({.at = {-550, 900}, .reach = 1.5f}).planet;
    const float rim = planet.x() + 1.5f * planet.width() / 2;
    l.place<HolePassage>({.black = {rim - 60, 700}, .white = {rim - 60, 1100}, .push = {{}, 1}, .pausesPlanets = true});
    const auto driftFrom = [&](Vec2 place) {
        launch(place);
        wait(0.5f);
        return l.hero.body->GetLinearVelocity().x;
    };

    // Reach is the planet's own affair.
    l.powerUps.grant(PowerUp::DoubleGravity);
    EXPECT_EQ(driftFrom({rim + 5, 900}), 0);
    EXPECT_LT(driftFrom({rim - 5, 900}), 0);
    EXPECT_EQ(l.energy.remaining(), 100);

    EXPECT_EQ(driftFrom({rim - 60, 700}), 0);
    wait(1);
    EXPECT_LT(l.hero.body->GetLinearVelocity().x, 0);
}

TEST_F(PullingPlanetTest, ItsRingIsTheAsteroidsCircleClosingInOnItAgainAndAgain) {
    Level& l = fixture();
    const Node& planet = l.place<PullingPlanet>({.at = {-550, 900}}).planet;
    ASSERT_EQ(planet.children().size(), 1U);
    const auto& ring = dynamic_cast<const Sprite&>(*planet.children().front());
    EXPECT_EQ(ring.frame().texture->name, "gravitycircle_red.png");
    EXPECT_EQ(ring.position(), planet.size().centre());
    EXPECT_EQ(ring.z(), -1);

    // From 5 to 3.2 in two seconds, then at once back to 5.
    for (const auto& [after, scale] : {std::pair{0.0f, 5.0f}, {1, 4.1f}, {0.9f, 3.29f}, {0.6f, 4.55f}}) {
        wait(after);
        EXPECT_NEAR(ring.scaleX(), scale, 0.04f) << "after another " << after << " s";
    }
}

} // namespace
} // namespace game
