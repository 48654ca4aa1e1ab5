// The one-off turns of Turbulent Space's levels: planets, fields, crystals, holes and walls that each behave as their
// level was built, and every deadly thing bringing the panel on time.

#include "objects/GravityPlanet.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/SlowingField.h"
#include "support/LevelTest.h"

namespace game {
namespace {

// Gives the velocity in Box2D's units, as launch takes it, and not in points.
struct TurbulentLevelsTest : LevelTest {
    static b2Vec2 heroVelocity() { return level().hero.body->GetLinearVelocity(); }
};

TEST_F(TurbulentLevelsTest, ABeamOrAPlanetSoundsOnceAndBringsThePanel) {
    // The seconds run from the loss to the panel, not from the launch, as the hero may need some
    // ticks to meet the danger.
    struct Case {
        int level;
        bool atPlanet;
        const char* sound;
        float secondsToPanel;
    };
    for (const Case c : {Case{44, false, "electricshock.ogg", 2.1f}, Case{45, false, "explosion.ogg", 2.2f},
                         Case{47, true, "explosion.ogg", 2.2f}, Case{54, false, "electricshock.ogg", 2.3f},
                         Case{65, false, "electricshock.ogg", 2}, Case{69, false, "electricshock.ogg", 2.1f}}) {
        SCOPED_TRACE(c.level);
        restart();
        const Level& l = play(c.level);
        launch(c.atPlanet ? Vec2{l.w - 250, l.h} : find<Radiation>()->position());

        ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 10), 0);
        EXPECT_NEAR(ticksUntil(panelShows), ticksIn(c.secondsToPanel), 1);
        // Counted once the panel shows, so a sound repeated during the delay fails as well. Four
        // cases share electricshock.ogg, so a count of 1 also needs the record to start empty on
        // each pass.
        EXPECT_EQ(std::ranges::count(playedEffects, c.sound), 1);
    }
}

TEST_F(TurbulentLevelsTest, AGravityCircleBlocksATeleportOnlyWhereTheLevelSaysSo) {
    for (const auto& [number, blocks] : {std::pair{46, true}, {42, false}}) {
        const Level& l = play(number);
        const Rect rock = l.gravity.wells().front().asteroid->boundingBox();
        // The point lies 3 points to the right of the asteroid's own box, so only a circle wider
        // than the rock can block it.
        EXPECT_EQ(l.gravity.blocksTeleport({rock.right() + 3, rock.centre().y}), blocks) << number;
    }
}

TEST_F(TurbulentLevelsTest, Level44sPlanetPullsFromAfarOnlyHighUp) {
    const Level& l = play(44);
    launch({l.w - 100, l.h / 2});
    tick(5);
    EXPECT_EQ(heroVelocity().x, 0);

    // The same distance from the right edge as before, but higher up. A negative x means that the
    // hero is drawn to the left, while at half the screen's height its sideways speed stays
    // exactly 0.
    launch({l.w - 100, l.h + 1900});
    tick(5);
    EXPECT_LT(heroVelocity().x, 0);
}

TEST_F(TurbulentLevelsTest, Level44StandsStillFromTheBlowOn) {
    const Level& l = play(44);
    const Asteroid& rock = *l.gravity.wells().front().asteroid;
    launch(find<Radiation>()->position());
    ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 10), 0);

    // Read only after the loss, since the rock may turn until then. The comparison is exact: even
    // a single tick of turning would show.
    const float turned = rock.rotation();
    tick(30);
    EXPECT_EQ(rock.rotation(), turned);
}

TEST_F(TurbulentLevelsTest, GrabbingTheHeroEndsLevel47sPassage) {
    Level& l = play(47);
    l.powerUps.grant(PowerUp::Drag);
    const HolePassage& passage = *find<HolePassage>();
    launch(passage.blackHole.position());
    // Without this wait the last check would prove nothing, because a passage that never began is
    // not under way either.
    ASSERT_GT(ticksUntil([&] { return passage.isUnderWay(); }), 0);

    tapStage(l.hero.position());
    EXPECT_FALSE(passage.isUnderWay());
}

TEST_F(TurbulentLevelsTest, Level64sCrystalWaitsUntilTheHeroHasLeftTheField) {
    Level& l = play(64);
    const Rect field = find<GravityField>()->boundingBox();
    // Starts on the field's upper edge and moves up, so the hero is still partly inside when the
    // crystal is tapped.
    launch({field.centre().x, field.top()}, {0, 8});
    const Vec2 crystal = l.gravity.wells()[1].asteroid->position();
    l.gravity.tap(crystal);
    l.gravity.tap(crystal);

    // The launch gives only 8, so a speed above 50 marks the moment the crystal acts. By then the
    // hero's lower edge must be above the field.
    ASSERT_GT(ticksUntil([] { return heroVelocity().y > 50; }), 0);
    EXPECT_GT(l.hero.boundingBox().bottom(), field.top());
}

TEST_F(TurbulentLevelsTest, Level68sSecondHoleStartsTheViewTowardsItsWhiteHole) {
    const Level& l = play(68);
    const HolePassage& back = *findAll<HolePassage>().back();
    launch(back.blackHole.position(), {0, 3});
    ASSERT_GT(ticksUntil([&] { return back.isUnderWay(); }), 0);
    // The launch gave an upward speed of 3, so the passage itself has brought the hero to a halt.
    EXPECT_EQ(heroVelocity().y, 0);
    const float from = l.stage.y();
    // The stage's y plus a node's y is its height on the screen, so this is the position that
    // shows the white hole 300 points up.
    const float to = 300 - back.whiteHole.y();

    tick(ticksIn(0.25f));
    // A quarter of the way after a quarter of a second: the move is even and would take a full
    // second. From -1000 to -3000, for example, it would now be at -1500.
    EXPECT_NEAR(l.stage.y(), std::lerp(from, to, 0.25f), 0.1f);

    // The move outlasts the passage, and must not keep the view from the hero.
    tick(ticksIn(0.25f));
    // Half a second in, the move alone would be only halfway. The view has the hero at mid-height
    // instead, so following the hero has taken over.
    EXPECT_NEAR(l.stage.y(), l.h / 2 - l.hero.y(), 5);
    EXPECT_NEAR(l.hero.y(), back.whiteHole.y(), 100);
}

TEST_F(TurbulentLevelsTest, Level70sWallsDampTheHeroUntilItTouchesSomethingElse) {
    const Level& l = play(70);
    const b2Body& hero = *l.hero.body;
    // Box2D keeps the wall's place in its own units, hence toPoints. The hero starts 120 points
    // below the wall and flies up into it.
    launch(toPoints(find<FixedBarrier>()->body.GetPosition()) - Vec2{0, 120}, {0, 8});
    ASSERT_GT(ticksUntil([&] { return hero.GetLinearDamping() == 1; }, 30), 0);
    EXPECT_FALSE(hero.IsFixedRotation());

    launch({l.w - 100, 700});
    tick(5);
    // The hero is now away from the wall, so the damping outlasts the touch instead of ending with
    // it.
    EXPECT_EQ(hero.GetLinearDamping(), 1);

    // Comes from 200 points to the right at a speed of 5; touching the asteroid is what sets the
    // damping back to 0.
    launch(l.gravity.wells()[1].asteroid->position() + Vec2{200, 0}, {-5, 0});
    EXPECT_GT(ticksUntil([&] { return hero.GetLinearDamping() == 0; }, 30), 0);
}

TEST_F(TurbulentLevelsTest, OnlyLevel150sFirstThreeAsteroidsBlockATeleport) {
    const Gravity& gravity = play(150).gravity;
    // Indices start at 0, so 2 is the third asteroid and 3 the fourth, one on each side of the
    // limit.
    EXPECT_TRUE(gravity.blocksTeleport(gravity.wells()[2].asteroid->position()));
    EXPECT_FALSE(gravity.blocksTeleport(gravity.wells()[3].asteroid->position()));
}

TEST_F(TurbulentLevelsTest, Level152sFieldIsOnlyScenery) {
    for (const auto& [number, speedLeft] : {std::pair{152, 2.0f}, {153, 2 * 0.97f}}) {
        const Level& level = play(number);
        launch({level.w / 2, level.h + 300}, {0, 2});
        tick();
        EXPECT_FLOAT_EQ(level.hero.body->GetLinearVelocity().y, speedLeft) << number;
    }
}

TEST_F(TurbulentLevelsTest, Level162GivesTheDragForFree) {
    // The test grants nothing itself, so an armed drag can come only from the level's own setup.
    EXPECT_TRUE(play(162).powerUps.isDragArmed());
    EXPECT_FALSE(play(163).powerUps.isDragArmed());
}

TEST_F(TurbulentLevelsTest, EveryDeadlyThingInLevel159BringsThePanelOnTime) {
    const float w = play(159).w;
    const float h = level().h;
    // The planet's limb lies beyond the screen's edge, and the hero meets it just before it would leave the screen.
    const GravityPlanet& planet = *find<GravityPlanet>();
    // Box2D's radius times 32 points to the unit: a radius of 0.5 would be 16 points.
    const float heroRadius = level().hero.body->GetFixtureList()->GetShape()->m_radius * 32;
    const float limb = planet.x() - planet.width() / 2 - heroRadius;
    // If the limb lay beyond the margin, the hero would be lost for leaving the play area first,
    // and the planet's case would prove nothing.
    ASSERT_LT(limb, w + level().rules.margins.right);
    const std::pair<const char*, Vec2> places[] = {{"lower sun", {w / 2 - 280, h / 2 + 100}},
                                                   {"upper sun", {w / 2 + 280, h + 200}},
                                                   {"beam", {w / 2 + 250, h + 2800}},
                                                   {"planet", {limb + 0.5f, planet.y()}}};
    // The places are plain coordinates worked out beforehand, because play sets the level up again
    // on each pass and the planet found above must not be read after that.
    for (const auto& [name, at] : places) {
        SCOPED_TRACE(name);
        play(159);
        launch(at);
        ASSERT_GT(ticksUntil([] { return state() == RunState::Lost; }, 10), 0);
        EXPECT_NEAR(ticksUntil(panelShows), ticksIn(2.2f), 1);
    }
}

} // namespace
} // namespace game
