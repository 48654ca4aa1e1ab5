// Throws a rock across the level every few seconds from a random side and height, after an arrow's warning at that
// edge.

#include "objects/BloodyRock.h"

#include "app/Player.h"
#include "app/Utils.h"
#include "engine/Random.h"
#include "objects/Tags.h"

namespace game {
namespace {

constexpr float throwInterval = 7;
constexpr float throwWarningSeconds = 2;
constexpr float lowestThrow = 100;
constexpr float throwRunUp = 200;
/// Newtons for one step, from the left; from the right it is the opposite, so the rock sinks.
constexpr Vec2 throwForce{30, 10};

} // namespace

BloodyRock::BloodyRock(float range, b2World& world)
    : rock(add<Actor>("bloody_rock.png")), arrow(add<Sprite>()), range_(range) {
    const Size window = view().windowSize();
    rock.setPosition({-window.width, -window.height});
    addCircle(rock.embody(world, b2_dynamicBody), (rock.width() - 40) / 2,
              {.density = 0.01f, .category = hazardCategory});

    const Animation blink = assets().animation("arrow_anim.plist", "arrow_anim%d.png", 7, 0.13f);
    arrow.setFrame(assets().frame("arrow_anim7.png"));
    arrow.setVisible(false).run(act::forever(act::animate(blink)));

    every("RockSchedular", {.interval = throwInterval}, [this] { RockSchedular(); });
}

void BloodyRock::RockSchedular() {
    const float width = view().windowSize().width;
    const bool fromLeft = randomInt() % 2 == 0;
    const float y = lowestThrow + randomBetween(0, range_);

    arrow.setPosition({fromLeft ? arrow.width() / 2 : width - arrow.width() / 2, y});
    arrow.setScaleX(fromLeft ? 1 : -1).setVisible(true);
    const Vec2 from{fromLeft ? -throwRunUp : width + throwRunUp, y};
    after(throwWarningSeconds, [this, from, fromLeft] { ThrowRock(from, fromLeft); });
}

void BloodyRock::ThrowRock(Vec2 from, bool fromLeft) {
    arrow.setVisible(false);
    rock.body->SetLinearVelocity(b2Vec2_zero);
    rock.moveBodyTo(from);
    shove(*rock.body, fromLeft ? throwForce : -throwForce);
}

void BloodyRock::DetectCollision(const Contact& contact) const {
    const Actor* struck = contact.opposite(rock);
    if (!struck || struck->tag() != tags::hero)
        return;
    if (!Utils::GetHasZibDestroyed())
        playSound("explosion.ogg");
    Utils::SetHasZibDestroyed(true);
}

} // namespace game
