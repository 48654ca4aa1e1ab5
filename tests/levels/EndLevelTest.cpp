// The final fall to Earth: it waits for the player's tap, loses at once off the sides or on a planet, decides on
// reaching Earth whatever the tilt does then, and can be flown with the keys' gentle tilt.

#include "objects/GravityPlanet.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using FinalFall = LevelTest;

// Frames may share one texture, so the place of the pixels within it and the size must match too.
bool same(const SpriteFrame& a, const SpriteFrame& b) {
    return a.texture == b.texture && a.pixels.origin == b.pixels.origin && a.size == b.size;
}

// Goes through the stage's own transform, so the result follows the pan and tells where the hero
// appears, not where it is in the level.
float heroOnScreen(const Level& level) {
    return level.stage.toScene()(level.hero.position()).y;
}

TEST_F(FinalFall, ShakesAndPansUpToAHeroThatWaitsForATap) {
    ASSERT_TRUE(openLevel(LevelId::finalLevel));
    for (const char* when : {"during the pan", "after it"}) {
        float leftmost = 0;
        // Starts below the expected range of -10 to 0, so that the first sample replaces it; a
        // start at 0 would hide a shake that never comes back to 0.
        float rightmost = -100;
        // Each pass waits six seconds and then samples one, so the shake is measured from second 6
        // to 7 and again from 13 to 14.
        wait(6);
        for (int i = 0; i < ticksPerSecond; ++i, tick()) {
            leftmost = std::min(leftmost, level().stage.x());
            rightmost = std::max(rightmost, level().stage.x());
        }
        EXPECT_NEAR(leftmost, -10, 1) << when;
        EXPECT_NEAR(rightmost, 0, 1) << when;
    }
    EXPECT_EQ(state(), RunState::Intro);
    EXPECT_EQ(level().hero.opacity(), 255);
    EXPECT_NEAR(heroOnScreen(level()), level().h - 200, 0.1f);
    const std::vector<Label*> labels = findAll<Label>();
    const auto prompt =
        std::ranges::find_if(labels, [](const Label* label) { return label->text().starts_with("Tap"); });
    ASSERT_NE(prompt, labels.end());
    EXPECT_EQ((*prompt)->opacity(), 255);

    input().tap({480, 700});
    EXPECT_FALSE((*prompt)->isVisible());
    // The tap hides the prompt at once, but must not make the hero jump: it is still 200 points
    // below the top of the screen. Only the two seconds that follow bring it to 9680.
    EXPECT_NEAR(heroOnScreen(level()), level().h - 200, 0.1f);
    wait(2);
    EXPECT_NEAR(level().hero.y(), 10000 - 320, 5);
}

TEST_F(FinalFall, LeavingSidewaysLosesAtOnce) {
    play(LevelId::finalLevel);
    input().setTilt(1);
    // Counted from the first tilt, not from the loss, so the 56 ticks cover the whole drift to the
    // side and leave no room for a further delay.
    EXPECT_NEAR(ticksUntil(panelShows), 56, 2);
    EXPECT_EQ(state(), RunState::Lost);
}

TEST_F(FinalFall, APlanetDestroysTheHero) {
    play(LevelId::finalLevel);
    const Node& planet = *find<GravityPlanet>();
    // Half the width less 50 puts the hero 50 points inside the planet's right edge, so the two
    // overlap from the start.
    launch({planet.x() + planet.width() / 2 - 50, planet.y()});
    ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 5), 0);
    EXPECT_NEAR(ticksUntil(panelShows), ticksIn(0.7f), 1);
}

TEST_F(FinalFall, AShieldedHeroThatMeetsAPlanetShowsTheBubbleBurstOnItself) {
    Level& level = play(LevelId::finalLevel);
    // A copy, not a reference: the hero's frame changes during the test, and this one has to stay
    // as it was.
    const SpriteFrame ship = level.hero.frame();
    level.shield.ActivateBubble();
    const Node& planet = *find<GravityPlanet>();
    // Only the hero's own body reaches the planet; the bubble's would burst on it first.
    launch({planet.x() + planet.width() / 2 + 200, planet.y()});
    level.hero.moveBodyTo({planet.x() + planet.width() / 2 - 50, planet.y()});
    // Stops at the first frame that is not the ship's, so the next check sees how the burst begins
    // and not a later picture of it.
    ASSERT_GT(ticksUntil([&] { return !same(level.hero.frame(), ship); }, 5), 0);
    EXPECT_TRUE(same(level.hero.frame(), assets().frame("popbubble1.png")));
    wait(0.6f);
    EXPECT_TRUE(same(level.hero.frame(), ship)) << "the ship is itself again";
}

TEST_F(FinalFall, ReachingEarthDecidesWhateverTheTiltDoesThen) {
    play(LevelId::finalLevel);
    launch({950, -27000}, {0, -40});
    ASSERT_GT(ticksUntil([] { return state() == RunState::Cleared; }), 0);
    // The same full tilt loses the run in LeavingSidewaysLosesAtOnce. Here it comes after the run
    // is cleared, and the hero does end more than 100 points beyond the right edge, yet the result
    // has to stand.
    input().setTilt(1);
    const float arrival = level().hero.y();

    EXPECT_NEAR(ticksUntil(panelShows), ticksIn(2.1f), 2);
    EXPECT_EQ(level().hud.overlay().showing(), HudLayer::Showing::Cleared);
    EXPECT_GT(level().hero.x(), level().w + 100);
    EXPECT_NEAR(arrival - level().hero.y(), 800, 30) << "a second more at top speed";
    EXPECT_EQ(level().hero.scaleX(), 0);
}

TEST_F(FinalFall, CanBeFlownWithTheGentleTiltOfTheKeys) {
    constexpr float keyTilt = 0.6f;
    // The most that the tilt may change in a tick: it takes 8 ticks from level to 0.6, and 16 from
    // full tilt on one side to the other.
    constexpr float keyRamp = 0.075f;
    // The x to make for until the hero has fallen to that y.
    constexpr Vec2 course[] = {{710, 7950},   {530, 7500},   {710, 7000},   {530, 6500},   {710, 4950},
                               {530, 4500},   {710, 3950},   {300, 2900},   {660, 1900},   {300, 900},
                               {660, -100},   {300, -1100},  {660, -2100},  {480, -12200}, {600, -14500},
                               {360, -16500}, {600, -18500}, {360, -22500}, {600, -40000}};
    play(LevelId::finalLevel);
    float tilt = 0;
    // Marks are taken in order of falling y, and the tilt carries over from one to the next as it
    // would under a player's fingers.
    for (const Vec2 mark : course) {
        ticksUntil([&] {
            const float miss = mark.x - level().hero.x();
            // Within 25 points of the mark the tilt eases back to level, which keeps the hero from
            // swinging about it. With the hero at 600 and the mark at 710 the miss is 110, so the
            // wish is 0.6 and the first tick gives 0.075.
            const float wanted = std::abs(miss) < 25 ? 0 : std::copysign(keyTilt, miss);
            tilt += std::clamp(wanted - tilt, -keyRamp, keyRamp);
            input().setTilt(tilt);
            // A run that ends early also ends the legs that remain, so the final check reports
            // where the hero was.
            return level().hero.y() < mark.y || level().ending.isOver();
        });
    }
    EXPECT_EQ(state(), RunState::Cleared) << "at " << level().hero.x() << ", " << level().hero.y();
}

} // namespace
} // namespace game
