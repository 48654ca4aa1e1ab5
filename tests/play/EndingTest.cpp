// How a run ends: the first verdict stands and one panel follows, the world stops or runs on as the blow says, the
// hero is lost just past each margin, and nothing after the end answers the player or pays a damaged best score.

#include "app/Player.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/ThrownRock.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using EndingTest = LevelTest;

// In The Void 35 a beam's burn stops the world, and only a blow that raises the hero-destroyed flag, as the thrown
// rock's does, lets it run on. A hazard that raises the flag by overlap outside the world's steps, as a fleet's laser
// does, may still raise it once the world has stopped, and that comes too late to change how the run ended: the rock
// in flight stays where it hung.
TEST_F(EndingTest, TheWorldRunsOnAfterTheRocksBlowButNotAfterABeamsBurn) {
    const struct {
        const char* what;
        bool byTheRock;
        bool runsOn;
    } blows[] = {{"the rock's blow", true, true}, {"a beam's burn, then a flag raised late", false, false}};
    for (const auto& [what, byTheRock, runsOn] : blows) {
        SCOPED_TRACE(what);
        play(35);
        BloodyRock& thrower = find<ThrownRock>()->thrower;
        ASSERT_GT(ticksUntil([&] { return thrower.arrow.isVisible(); }, ticksIn(8)), 0);
        ASSERT_GT(ticksUntil([&] { return !thrower.arrow.isVisible(); }, ticksIn(3)), 0);
        tick(); // the rock is on its way
        const Vec2 struck = byTheRock ? thrower.rock.position() : find<Radiation>()->position();
        launch(struck);
        ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 2), -1);
        if (!byTheRock)
            Utils::SetHasZibDestroyed(true);
        tick();
        const Vec2 hung = thrower.rock.position();
        wait(1);
        EXPECT_EQ(thrower.rock.position() != hung, runsOn) << "the world ran on";
    }
}

// The first verdict decides the run, and one panel follows it: a second hazard that strikes in the same moment, or
// an exit reached by a hero that has burst, changes nothing that a player sees.
TEST_F(EndingTest, NothingThatComesAfterTheVerdictActs) {
    using Later = std::function<void(Ending&)>;
    const struct {
        const char* what;
        bool cleared; ///< The run that is over; otherwise the hero strayed.
        Later later;
    } cases[] = {
        {"a burst after a clear", true, [](Ending& e) { e.BurnZib({.sound = "explosion.ogg"}); }},
        {"a freeze after a clear", true, [](Ending& e) { e.freeze(); }},
        {"a loss after a clear", true, [](Ending& e) { e.lose(0); }},
        {"the exit after a loss", false, [](Ending& e) { e.enterExit(); }},
        {"a clear after a loss", false, [](Ending& e) { e.LevelCleard(0); }},
    };
    for (const auto& [what, cleared, later] : cases) {
        SCOPED_TRACE(what);
        fixture();
        launch(cleared ? Vec2{480, level().exitY() - 100} : Vec2{480, 600}, cleared ? b2Vec2{0, 10} : b2Vec2{-40, 0});
        ASSERT_GT(ticksUntil([] { return level().ending.isOver(); }), 0);
        wait(2);
        const RunState verdict = state();
        ASSERT_EQ(verdict, cleared ? RunState::Cleared : RunState::Lost);
        const auto effects = playedEffects.size();
        const auto bursts = findAll<ParticleSystem>(&level().stage).size();
        const auto visible =
            std::ranges::count_if(level().hero.children(), [](const auto& c) { return c->isVisible(); });

        later(level().ending);
        wait(2);
        EXPECT_EQ(state(), verdict);
        EXPECT_EQ(level().hud.overlay().showing(), cleared ? HudLayer::Showing::Cleared : HudLayer::Showing::GameOver);
        EXPECT_EQ(playedEffects.size(), effects);
        EXPECT_EQ(findAll<ParticleSystem>(&level().stage).size(), bursts);
        EXPECT_EQ(std::ranges::count_if(level().hero.children(), [](const auto& c) { return c->isVisible(); }),
                  visible);
    }
}

// A hero that leaves the play area is lost: on its edge it is still in play, and half a point past it, it is not.
TEST_F(EndingTest, AHeroIsLostJustPastEachMarginButNotOnIt) {
    for (const float past : {0.0f, 0.5f}) {
        const Margins margins = fixture().rules.margins;
        const float w = level().w, exitY = level().exitY();
        const std::pair<const char*, Vec2> edges[] = {
            {"left", {-margins.left - past, 600}},
            {"right", {w + margins.right + past, 600}},
            {"below", {480, -margins.below - past}},
            {"above the exit", {w, exitY + margins.aboveExit + past}},
        };
        for (const auto& [side, at] : edges) {
            fixture();
            launch(at);
            tick(2);
            EXPECT_EQ(state(), past > 0 ? RunState::Lost : RunState::Playing) << side << ", " << past << " past";
        }
    }
}

// Once the run is over the level no longer answers the player: a tap on an asteroid holds nothing.
TEST_F(EndingTest, ATapAfterTheRunIsLostHoldsNoAsteroid) {
    constexpr Vec2 rock{300, 700};
    fixture([&](Level& l) { l.addAsteroid({.at = rock}); });
    launch({480, 600}, {-40, 0});
    ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }), 0);
    tapStage(rock);
    tick();
    EXPECT_FALSE(level().gravity.isOn());
}

// A best score below nothing, as a damaged save may hold, is no debt that a clear without coins pays off.
TEST_F(EndingTest, AClearWithoutCoinsOverABestBelowNothingPaysNothing) {
    fixture();
    settings().setInt(level().id().starKey(), -5);
    launch({480, level().exitY() - 100}, {0, 10});
    ASSERT_GT(ticksUntil([] { return state() == RunState::Cleared; }), 0);
    EXPECT_EQ(coinBalance(), 0);
}

} // namespace
} // namespace game
