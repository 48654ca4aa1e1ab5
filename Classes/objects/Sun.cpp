// A sun that burns the hero on touch and throws fireballs every ten seconds, which blast the planets that the level
// names.

#include "objects/Sun.h"

#include "app/Utils.h"
#include "objects/Effects.h"
#include "objects/Tags.h"

namespace game {

namespace {

constexpr Vec2 outOfSight{-1000, -1000};
constexpr std::array<Vec2, 4> throws{{{5, 2}, {-5, 2}, {5, -2}, {-5, -2}}};

} // namespace

Sun::Sun(int tag, b2World& world, Vec2 at, std::vector<int> burstTags) : burstTags_(std::move(burstTags)) {
    add<ParticleSystem>("sun_new.plist", ParticleSpace::Relative).setPosition(at).setScale(1.4f);

    for (Actor*& fireball : fireballs_) {
        // The picture only gives the size; what shows is the flame.
        fireball = &add<Actor>("Icon.png");
        fireball->setPosition(outOfSight).setTag(fireballTag).setOpacity(0);
        fireball->add<ParticleSystem>("fireball_particles.plist", ParticleSpace::Relative)
            .setPosition(fireball->size().centre());
        addCircle(fireball->embody(world, b2_dynamicBody), fireball->width() / 2, {.density = 0.001f, .sensor = true});
    }

    sun_ = &add<Actor>("sun_img.png");
    sun_->setPosition(at).setScale(0.5f).setZ(100).setTag(tag);
    sun_->run(act::spin(70)).run(act::loop({act::scaleTo(5, 0.45f), act::scaleTo(5, 0.5f)}));
    addCircle(sun_->embody(world, b2_kinematicBody), sun_->width() / 4, {.sensor = true});

    every("ShootFireBall", {.interval = 10}, [this] { ShootFireBall(); });
}

void Sun::ShootFireBall() {
    // Fireballs keep their speed, so each volley is faster than the last.
    for (std::size_t i = 0; i < fireballs_.size(); ++i) {
        fireballs_[i]->moveBodyTo(sun_->position());
        shove(*fireballs_[i]->body, throws[i]);
    }
}

void Sun::DetectCollision(const Contact& contact) {
    if (contact.joins(tags::hero, fireballTag) || contact.joins(tags::hero, sun_->tag())) {
        Utils::SetHasZibDestroyed(true);
        return;
    }
    for (Actor* fireball : fireballs_) {
        const Actor* struck = contact.opposite(*fireball);
        if (struck && std::ranges::count(burstTags_, struck->tag()) > 0) {
            addBurst(*this, "boom.plist", fireball->position());
            fireball->moveBodyTo(outOfSight);
        }
    }
}

} // namespace game
