// The blazing sun's fireballs: they pass everything but what they burst on, burn a hero in their way, and each volley
// starts at the sun and flies faster than the last.

#include "play/mechanics/BlazingSun.h"
#include "support/LevelTest.h"

namespace game {
namespace {

constexpr Vec2 sunAt{480, 1500};
/// On the way of the fireball that flies up and to the right.
constexpr Vec2 inLine = sunAt + Vec2{400, 160};
constexpr int firstVolley = 10 * ticksPerSecond;

struct SunTest : LevelTest {
    static std::vector<b2Body*> fireballs() {
        std::vector<b2Body*> found;
        for (b2Body* body = level().world.GetBodyList(); body; body = body->GetNext())
            if (const Actor* actor = Actor::of(*body); actor && actor->tag() == Sun::fireballTag)
                found.push_back(body);
        return found;
    }
};

TEST_F(SunTest, FireballsPassEverythingButWhatTheyBurstOn) {
    for (const bool covers : {false, true}) {
        SCOPED_TRACE(covers);
        fixture([&](Level& l) {
            const Asteroid& rock = l.addAsteroid({.at = sunAt + Vec2{200, 80}});
            l.place<BlazingSun>({.at = sunAt, .burstsOn = {covers ? rock.tag() : l.freshTag()}});
        });
        launch(inLine);

        const int burnt = ticksUntil([] { return state() == RunState::Lost; }, 2 * firstVolley - 1);
        if (covers)
            EXPECT_EQ(burnt, -1);
        else
            EXPECT_GT(burnt, firstVolley);
    }
}

TEST_F(SunTest, EachVolleyStartsAtTheSunAndIsFasterThanTheLast) {
    fixture([](Level& l) { l.place<BlazingSun>({.at = sunAt}); });
    ASSERT_EQ(fireballs().size(), 4u);

    tick(firstVolley + 2);
    const float firstSpeed = fireballs().front()->GetLinearVelocity().Length();
    ASSERT_GT(firstSpeed, 0);

    tick(firstVolley);
    for (const b2Body* fireball : fireballs()) {
        EXPECT_NEAR(fireball->GetLinearVelocity().Length(), 2 * firstSpeed, 0.01f);
        EXPECT_LT(b2Distance(fireball->GetPosition(), toMetres(sunAt)), 4 * 2 * firstSpeed * tickSeconds);
    }
}

} // namespace
} // namespace game
