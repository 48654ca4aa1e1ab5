// The one-off turns of the Solar System's alien levels: sliding rocks and blasted planets, beams stopped by rocks,
// flasks and hands, and copies of a level that score as it does, each as the level was built to play.

#include "objects/BarrierObject.h"
#include "objects/ExploadingPlanet.h"
#include "objects/Flask.h"
#include "objects/Gate.h"
#include "objects/Radiation.h"
#include "objects/RockBelt.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Fleet.h"
#include "support/LevelTest.h"

namespace game {
namespace {

/// The one-offs of the Solar System 34-50.
using AlienLevels = LevelTest;

TEST_F(AlienLevels, TheSlidingRockTurnsAtTheEdgesAndBlastsThePlanet) {
    play(106);
    const Actor& rock = *find<BarrierObject>();
    // The rock sets out to the right, and its speed turns negative only once it has met the far
    // edge.
    EXPECT_GT(ticksUntil([&] { return rock.body->GetLinearVelocity().x < 0; }), ticksIn(5.9f));

    const ExploadingPlanet& planet = *find<ExploadingPlanet>();
    // Placing the body on the planet stands in for the long slide; the ticks after it let the
    // contact be found and handled.
    rock.moveBodyTo(planet.position());
    tick(2);
    EXPECT_TRUE(planet.hasExploded());
    EXPECT_EQ(state(), RunState::Playing);
}

TEST_F(AlienLevels, ALongClimbCapsTheSpeedAndStillsAFreeHero) {
    play(108);
    // Only the sideways speed is over the limit: -15 becomes -10 while 9 stays, so each axis is
    // capped by itself rather than the whole vector scaled down.
    launch({480, 400}, {-15, 9});
    tick();
    EXPECT_EQ(level().hero.body->GetLinearVelocity(), b2Vec2(-10, 9));
    EXPECT_EQ(level().hero.body->GetAngularVelocity(), 0);
}

TEST_F(AlienLevels, ARockInTheBlackHoleComesOutBeforeTheExit) {
    play(110);
    const Actor& rock = *find<BarrierObject>();
    rock.moveBodyTo({50, level().h / 2 + 250});
    wait(0.6f);
    EXPECT_LT(distance(rock.position(), {480, 5100}), 1);
    // The rock must come out at full size, not merely in the right place.
    EXPECT_EQ(rock.scaleX(), 1);
}

TEST_F(AlienLevels, TheCopyOf39ScoresAs39AndLeavesTheVoidAlone) {
    play(1099);
    // The coin lies on the hero, so the next tick collects it. It is the run's whole score, the 5
    // expected below.
    level().coins.add(Coin::Kind::Gold, level().hero.position());
    tick();
    level().ending.enterExit();
    EXPECT_EQ(settings().getInt("solar39"), 5);
    EXPECT_EQ(settings().getInt("thevoid2"), 0);
    EXPECT_FALSE(settings().getBool("isthevoid2"));
}

TEST_F(AlienLevels, OnATallPhoneTheCopyOf39KeepsItsExitWholeAndTheFarSideOnIt) {
    // This screen is narrower for its height than 960 by 1440, about 0.56 against 0.67.
    restart({640, 1136});
    play(1099);
    const Gate& exit = *level().exitGate();
    const GateSlice& slice = *find<GateSlice>();
    EXPECT_FLOAT_EQ(exit.scaleX(), 1);
    EXPECT_FLOAT_EQ(slice.scaleX(), 1);
    EXPECT_FLOAT_EQ(slice.x(), exit.x());
}

TEST_F(AlienLevels, EveryBeamStopsAtARockButOnlyTheLastAliensLightsIt) {
    for (const bool underLast : {false, true}) {
        play(1099);
        Actor& rock = *find<RockBelt>()->getAllObjects().front();
        const std::vector<AlienLayerLevel*>& aliens = find<Aliens>()->all();
        ASSERT_EQ(aliens.size(), 2U);
        for (AlienLayerLevel* alien : aliens) {
            // True for just one alien in each pass. When underLast is false, the last alien gives
            // true == false and is sent away, while the first gives false == false and goes on the
            // rock.
            const bool onRock = (alien == aliens.back()) == underLast;
            // Any running action is stopped first, as it could move the beam away from where the
            // test puts it.
            alien->gun.laser.stopActions();
            alien->gun.laser.setPosition(onRock ? rock.position() : Vec2{-2000, -2000});
        }
        tick();
        // The child may be missing if no sparks were lit, and that counts as unlit.
        const auto* sparks = static_cast<const ParticleSystem*>(rock.childWithTag(4455));
        EXPECT_EQ(sparks && sparks->isActive(), underLast);
        AlienLayerLevel& struck = *aliens.at(underLast ? 1 : 0);
        wait(0.2f);
        EXPECT_EQ(struck.getLaser().scaleX(), 0) << "the beam is squeezed away either way";
    }
}

TEST_F(AlienLevels, ABlastedPlanetTakesOnlyAShipThatIsClose) {
    // Without the wait the ship is still far off when the planet blows up; after 20 s it has come
    // close enough to be caught.
    for (const bool close : {false, true}) {
        play(116);
        if (close)
            wait(20);
        const ExploadingPlanet& planet = *find<ExploadingPlanet>();
        find<BarrierObject>()->moveBodyTo(planet.position());
        tick(3);
        EXPECT_TRUE(planet.hasExploded());
        EXPECT_EQ(find<AlienFleet>()->hasExploded(), close);
    }
}

TEST_F(AlienLevels, ARockOnAnAlienWipesOutAllThreeAndTheirBeam) {
    play(117);
    // Noted now, because the alien that owns the laser is gone after the blast.
    const Vec2 lastLaser = findAll<AlienLayerLevel>().back()->getLaser().position();
    find<BarrierObject>()->moveBodyTo(find<AlienLayerLevel>()->alienSprite.position() - Vec2{0, 100});
    tick(3);
    EXPECT_EQ(find<AlienLayerLevel>(), nullptr);

    // The hero is put where the last beam was and then at the radiation; surviving 2.5 s at each
    // shows that neither kills any more.
    for (const Vec2 deadlyBefore : {lastLaser, find<Radiation>()->position()}) {
        launch(deadlyBefore);
        wait(2.5f);
        EXPECT_EQ(state(), RunState::Playing);
    }
}

TEST_F(AlienLevels, AHandOnAFlaskRemovesTheAlien) {
    play(118);
    Flask& flask = *find<Flask>();
    flask.setPosition(find<AlienLayerLevel>()->leftArm.hand.position());
    wait(0.6f);
    EXPECT_FALSE(flask.isVisible());
    EXPECT_TRUE(find<Aliens>()->all().empty());

    // The alien has left the list, but its node stays a little longer, so the laser's place can
    // still be read here.
    launch(find<AlienLayerLevel>()->getLaser().position());
    wait(0.6f);
    EXPECT_EQ(find<AlienLayerLevel>(), nullptr);
    EXPECT_EQ(state(), RunState::Playing) << "its laser went with it";
}

TEST_F(AlienLevels, AShipThatDriftsOntoAFlaskShrinksButIsNoUnseenDanger) {
    play(119);
    AlienFleet& fleet = *findAll<AlienFleet>().back();
    const Sprite& ship = fleet.shipSprite;
    EXPECT_GT(ticksUntil([&] { return ship.scaleX() == 0; }, ticksIn(40)), 0);
    EXPECT_FALSE(find<Flask>()->isVisible());

    const Sprite& beam = *findAll<Sprite>(&fleet).at(1);
    // The beam is picked by its order among the fleet's sprites; this guards against having picked
    // the ship itself.
    ASSERT_NE(&beam, &ship);
    // Waits for the beam to be back at the ship, so that the flight to the left edge checked below
    // is a whole new shot.
    ASSERT_GE(ticksUntil([&] { return beam.position() == ship.position(); }), 0);
    EXPECT_TRUE(beam.isVisible());
    EXPECT_GT(ticksUntil([&] { return beam.x() < 0; }), 0) << "it still fires";
}

} // namespace
} // namespace game
