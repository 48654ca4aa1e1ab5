#include "play/Gravity.h"

#include "app/Player.h"
#include "play/Level.h"

namespace game {

Asteroid& Gravity::add(AsteroidDef def) {
    const LevelRules& rules = level_.rules;
    def.drain = def.drain.value_or(rules.drain);
    def.offset = def.offset.value_or(rules.pullOffset);
    def.theme = def.theme.value_or(def.crystal ? Asteroid::Theme::Crystal : Asteroid::themeOf(rules.space));
    def.tag = def.tag.value_or(static_cast<int>(wells_.size()) + 1);

    auto& asteroid = level_.stage.add<Asteroid>(def.picture, *def.tag, *def.theme, &level_.world, def.at);
    asteroid.setZ(def.z);
    asteroid.coupling.spin = def.turn;
    if (def.mirrored)
        asteroid.coupling.angle = Coupling::Angle::BodyLeadsMirrored;
    asteroid.travel(def.route);
    wells_.push_back({&asteroid, std::move(def)});
    return asteroid;
}

void Gravity::tap(Vec2 point) {
    const auto hit =
        std::ranges::find_if(wells_, [&](const Well& well) { return well.asteroid->boundingBox().contains(point); });
    if (hit == wells_.end())
        return;
    if (&*hit != held()) {
        hold(hit - wells_.begin());
        return;
    }
    release();
    hit->flingArmed = hit->def.crystal.has_value();
    if (hit->def.releaseStopsAllSounds)
        audio().stopEffects();
}

void Gravity::hold(std::size_t index) {
    release();
    held_ = index;
    wells_[index].asteroid->AsteroidTapped();
    sound_ = playSound("gravitysound.ogg");
}

void Gravity::release() {
    if (!held_)
        return;
    audio().stopEffect(sound_);
    held()->asteroid->AsteroidNotTapped();
    held_.reset();
}

void Gravity::fling() {
    Quorvane& hero = level_.hero;
    for (Well& well : wells_) {
        if (!well.flingArmed || level_.ending.isOver())
            continue;
        const Crystal& crystal = *well.def.crystal;
        if (crystal.flings != Crystal::Flings::AtOnce && !hero.boundingBox().intersects(well.asteroid->boundingBox()))
            continue;
        well.flingArmed = crystal.flings == Crystal::Flings::OnEveryTouch;
        playSound("crystalAsteroid.ogg");
        hero.body->SetLinearVelocity(crystal.factor * hero.body->GetLinearVelocity());
    }
}

void Gravity::pull() {
    if (!held_ || level_.energy.remaining() == 0 || level_.ending.isOver())
        return;
    const AsteroidDef& def = held()->def;
    level_.energy.drain(*def.drain);
    applyPull({def.reach * reachMultiplier, def.force, *def.offset}, *held()->asteroid->body, *level_.hero.body);
}

float Gravity::heroSpin() const {
    const float usual = level_.rules.hero.spin;
    return held_ ? held()->def.heroSpin.value_or(usual) : usual;
}

bool Gravity::hasAsteroidBeside(float y, float gap) const {
    return std::ranges::any_of(
        wells_, [&](const Well& well) { return well.def.countsAsNear && std::abs(well.asteroid->y() - y) <= gap; });
}

bool Gravity::blocksTeleport(Vec2 point) const {
    return std::ranges::any_of(wells_, [&](const Well& well) {
        return well.def.blocksTeleport && well.asteroid->boundingBox().contains(point);
    });
}

} // namespace game
