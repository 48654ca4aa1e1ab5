// The red fields that slow the hero: braking in every tick inside and never outside, groaning once a second for a
// hero under way, and their haze lying on the strip the player must avoid.

#include "play/mechanics/SlowingField.h"

#include "support/LevelTest.h"

namespace game {
namespace {

struct SlowingFieldTest : LevelTest {
    static constexpr Vec2 middle{480, 900};

    auto groans() const { return std::ranges::count(playedEffects, "slowedbyGravityField.ogg"); }
};

TEST_F(SlowingFieldTest, BrakesInEveryTickInsideAndNotOutside) {
    const b2Body& hero = *fixture([](Level& l) { l.place<SlowingField>({.at = middle}); }).hero.body;

    launch({480, 400}, {3, 0});
    wait(1);
    EXPECT_FLOAT_EQ(hero.GetLinearVelocity().x, 3);

    launch(middle, {3, 0});
    wait(1);
    EXPECT_NEAR(hero.GetLinearVelocity().x, 3 * std::pow(0.97f, 60), 0.001f);
}

TEST_F(SlowingFieldTest, GroansOnceASecondForAHeroUnderWay) {
    using enum SlowingField::Sound;
    struct Case {
        SlowingField::Sound sound;
        float speed;
        int groans;
    };
    for (const Case c : {Case{Shared, 2, 2}, Case{Own, 2, 4}, Case{None, 2, 0}, Case{Shared, 0.9f, 0}}) {
        restart();
        fixture([&](Level& l) {
            for (const float y : {middle.y - 20, middle.y + 20})
                l.place<SlowingField>({.at = {middle.x, y}, .brake = 0, .sound = c.sound});
        });
        launch(middle, {c.speed, 0});
        wait(1.5f);
        EXPECT_EQ(groans(), c.groans) << "sound " << static_cast<int>(c.sound) << " at " << c.speed << " m/s";
    }
}

TEST_F(SlowingFieldTest, FieldsOfTheirOwnMayAllGroanAgainASecondAfterTheFirstDid) {
    // The hero rises out of the lower strip and, 0.4 s after it groaned, into the upper one, where it still is
    // when the first second is up.
    fixture([](Level& l) {
        for (const float y : {middle.y, middle.y + 151})
            l.place<SlowingField>(
                {.at = {middle.x, y}, .shape = SlowingField::thin, .brake = 0, .sound = SlowingField::Sound::Own});
    });
    launch(middle, {0, 4});
    wait(1.3f);
    EXPECT_EQ(groans(), 3);
}

TEST_F(SlowingFieldTest, TheHazeOfAShortStripLiesOnIt) {
    // The Solar levels whose strip is narrower than the screen. A haze placed by the strip's own coordinates
    // as though they were the level's would hang a quarter of the strip's height up the level above it.
    for (const int number : {79, 96, 170, 171}) {
        play(number);
        for (const Mechanic* mechanic : level().mechanics()) {
            const auto* strip = dynamic_cast<const SlowingField*>(mechanic);
            if (!strip)
                continue;
            const Rect reach = strip->field.boundingBox();
            for (const EmitterDef& emitter : assets().particles("gravity_field_red.plist").emitters) {
                const Vec2 born = level().stage.fromScene(strip->haze().toScene()(emitter.offset));
                EXPECT_TRUE(reach.contains(born))
                    << "level " << number << ", " << emitter.texture << " born at " << born.x << ", " << born.y
                    << " beside a strip at " << reach.centre().x << ", " << reach.centre().y;
            }
        }
    }
}

} // namespace
} // namespace game
