// The trembling planet that bursts at the hero's touch, destroying it, and is then hidden with its body switched off,
// left in place for whatever in the level still holds it.

#include "objects/ExploadingPlanet.h"

#include "app/Player.h"
#include "app/Utils.h"
#include "objects/Effects.h"
#include "objects/Tags.h"

namespace game {

ExploadingPlanet::ExploadingPlanet(int tag, b2World& world, Vec2 at) : Actor("exploding_planet.png") {
    setPosition(at).setScale(0.8f).setTag(tag);
    run(act::loop({act::moveTo(0.05f, at + Vec2{1, 1}), act::moveTo(0.05f, at - Vec2{1, 1})}));
    add<Sprite>("exploding_red.png")
        .setPosition(size().centre())
        .run(act::loop({act::fadeOut(1.5f), act::fadeIn(1.5f)}));

    coupling = {.place = Coupling::Place::Apart, .angle = Coupling::Angle::Apart, .spin = {}};
    addCircle(embody(world, b2_kinematicBody), (width() - 20) / 2, {.sensor = true, .category = hazardCategory});
}

void ExploadingPlanet::DetectCollision(const Contact& contact) {
    if (exploded_ || !contact.joins(tags::hero, tag()))
        return;
    Utils::SetHasZibDestroyed(true);
    Expload();
}

void ExploadingPlanet::Expload() {
    if (std::exchange(exploded_, true))
        return;
    playSound("explosion.ogg");
    // Beside the planet rather than on it, since the smoke hangs on after the planet is hidden.
    addBurst(*parent(), "explosion.plist", position(), z()).setScale(scaleX());
    after(0.5f, [this] { ExploadePlanet(); });
}

void ExploadingPlanet::ExploadePlanet() {
    body->SetEnabled(false);
    stopActions();
    setVisible(false);
}

} // namespace game
