// The level's asteroids and the one the player holds: what a tap switches on, the pull on the hero each tick, and the
// throw of a crystal when it is let go.

#include "play/Gravity.h"

#include "app/Player.h"
#include "play/Level.h"

namespace game {

Asteroid& Gravity::add(AsteroidDef def) {
    const LevelRules& rules = level_.rules;
    // From here on the defaults are part of the def kept in wells_, so pull() can read drain and
    // offset without a check.
    def.picture = def.picture.value_or(rules.asteroidPicture);
    def.drain = def.drain.value_or(rules.drain);
    def.offset = def.offset.value_or(rules.pullOffset);
    def.theme = def.theme.value_or(def.crystal ? Asteroid::Theme::Crystal : Asteroid::themeOf(rules.space));
    // Counted before the asteroid joins the list, so the first gets 1.
    def.tag = def.tag.value_or(static_cast<int>(wells_.size()) + 1);

    auto& asteroid = level_.stage.add<Asteroid>(*def.picture, *def.tag, *def.theme, &level_.world, def.at);
    asteroid.setZ(Asteroid::usualZ);
    asteroid.coupling.spin = def.turn.value_or(rules.idleSpin);
    if (def.mirrored)
        asteroid.coupling.angle = Coupling::Angle::BodyLeadsMirrored;
    asteroid.travel(def.route);
    wells_.push_back({&asteroid, std::move(def)});
    return asteroid;
}

void Gravity::tap(Vec2 point) {
    // Runs before the hit test, so even a tap on empty space calls the fling off. Only a well with
    // a crystal is ever armed, so the crystal read here exists.
    for (Well& well : wells_)
        if (well.flingArmed && well.def.crystal->flings == Crystal::Flings::OnTouchBeforeNextTap)
            well.flingArmed = false;

    const auto hit =
        std::ranges::find_if(wells_, [&](const Well& well) { return well.asteroid->boundingBox().contains(point); });
    if (hit == wells_.end())
        return;
    if (&*hit != held()) {
        hold(hit - wells_.begin());
        return;
    }
    release();
    // Only a tap on the held asteroid arms its crystal; switching straight to another asteroid
    // releases it through hold(), without arming it.
    hit->flingArmed = hit->def.crystal.has_value();
    if (hit->def.releaseStopsAllSounds)
        audio().stopEffects();
}

void Gravity::hold(std::size_t index) {
    release();
    // Kept as an index, since add() may move the wells in memory.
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
    const auto armed = std::ranges::find_if(wells_, &Well::flingArmed);
    if (armed == wells_.end() || level_.ending.isOver())
        return;
    const Crystal& crystal = *armed->def.crystal;
    Quorvane& hero = level_.hero;
    if (crystal.waitsWhile && crystal.waitsWhile())
        return;
    if (crystal.flings != Crystal::Flings::AtOnce && !hero.boundingBox().intersects(armed->asteroid->boundingBox()))
        return;
    armed->flingArmed = false;
    playSound("crystalAsteroid.ogg");
    // Scales both axes and so keeps the direction: a factor of 2 turns (1, 3) into (2, 6).
    hero.body->SetLinearVelocity(crystal.factor * hero.body->GetLinearVelocity());
}

void Gravity::pull() {
    // With no energy left the pull ends, but the asteroid stays held. The check also keeps the
    // energy from falling below 0. The tick that spends the last point still pulls.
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
    // Only height counts, whatever the distance sideways, and a difference of exactly `gap` is
    // still near. The held asteroid can count too.
    return std::ranges::any_of(
        wells_, [&](const Well& well) { return well.def.countsAsNear && std::abs(well.asteroid->y() - y) <= gap; });
}

bool Gravity::blocksTeleport(Vec2 point) const {
    return std::ranges::any_of(wells_, [&](const Well& well) {
        const Asteroid& asteroid = *well.asteroid;
        const Rect box = level_.rules.hero.circlesBlockTeleport ? asteroid.gravityCircleBox() : asteroid.boundingBox();
        return well.def.blocksTeleport && box.contains(point);
    });
}

} // namespace game
