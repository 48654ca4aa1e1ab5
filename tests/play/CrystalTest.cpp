// The crystal asteroids that fling the hero: at once on release, or once on touch while later crystals wait, and
// called off by a tap anywhere where the level says so.

#include "support/LevelTest.h"

namespace game {
namespace {

using enum Crystal::Flings;

/// Two crystals that do not pull, so that only a fling changes the hero's speed.
struct CrystalTest : LevelTest {
    static constexpr Vec2 first{200, 500};
    static constexpr Vec2 second{700, 1100};
    static constexpr Vec2 afar{750, 400};
    /// From a crystal's centre to where the boxes meet, but the bodies do not.
    static constexpr Vec2 beside{215, 0};

    void build(Crystal::Flings flings) {
        fixture([&](Level& l) {
            l.addAsteroid({.at = first, .force = 0, .turn = 0, .crystal = Crystal{3, flings}});
            l.addAsteroid({.at = second, .force = 0, .turn = 0, .crystal = Crystal{5, flings}});
        });
        tick();
    }

    static void holdAndRelease(Vec2 crystal) {
        tapStage(crystal);
        tapStage(crystal);
    }

    /// What becomes of a speed of 1 in a few ticks at that place.
    static float speedAfterVisiting(Vec2 place) {
        launch(place, {0, 1});
        tick(3);
        return level().hero.body->GetLinearVelocity().y;
    }
};

TEST_F(CrystalTest, FlingsAtOnceOnReleaseButNotWhenTheHoldMovesOn) {
    build(AtOnce);
    tapStage(first);
    tapStage(second);
    EXPECT_EQ(speedAfterVisiting(afar), 1);

    tapStage(second);
    EXPECT_EQ(speedAfterVisiting(afar), 5);
    EXPECT_EQ(std::ranges::count(playedEffects, "crystalAsteroid.ogg"), 1);
}

TEST_F(CrystalTest, FlingsOnceOnTouchAndKeepsLaterCrystalsWaiting) {
    build(OnTouch);
    holdAndRelease(first);
    holdAndRelease(second);

    EXPECT_EQ(speedAfterVisiting(afar), 1);
    EXPECT_EQ(speedAfterVisiting(second - beside), 1);
    EXPECT_EQ(speedAfterVisiting(first + beside), 3);
    EXPECT_EQ(speedAfterVisiting(first + beside), 1);
    EXPECT_EQ(speedAfterVisiting(second - beside), 5);
}

TEST_F(CrystalTest, ATapAnywhereCanCallTheFlingOff) {
    build(OnTouchBeforeNextTap);
    holdAndRelease(first);
    tapStage(afar);
    EXPECT_EQ(speedAfterVisiting(first + beside), 1);

    holdAndRelease(first);
    EXPECT_EQ(speedAfterVisiting(first + beside), 3);
}

} // namespace
} // namespace game
