// Brakes the hero while it is in a field of syrup, with the field's veil and haze, and a groan no more than once a
// second for a hero that is moving.

#include "play/mechanics/SlowingField.h"

#include "app/Player.h"
#include "play/Level.h"

namespace game {
namespace {

constexpr const char* quietTimer = "playZibSlowedSound";
constexpr const char* rearmTimer = "rearmOwnSlowingFields";
constexpr float quietSeconds = 1;
/// Metres a second, along either axis.
constexpr float audibleSpeed = 1;

} // namespace

SlowingField::Def SlowingField::stripAt(Vec2 at) {
    const float width = GravityField::pictureSize().width * strip.scale.x;
    return {.at = at, .shape = strip, .hazeAt = at - Vec2{width / 2, 0}};
}

SlowingField::SlowingField(Level& level, const Def& def)
    : Mechanic(level), field(level.stage.add<GravityField>(def.at, def.shape.scale, def.rotation)), def_(def) {
    field.setZ(def.z);
    if (def.rotation != 0 && def.brake > 0)
        field.addVeil(level.stage);
    const Vec2 hazeAt = def.hazeAt.value_or(Vec2{0, def.at.y});
    haze_ = &GravityField::addHaze(level.stage, hazeAt, def.shape.hazeScale, def.rotation);
}

void SlowingField::beforeStep() {
    if (!field.DetectCollision(level_.hero))
        return;
    playZibSlowedSound();
    b2Body& hero = *level_.hero.body;
    hero.SetLinearVelocity((1 - def_.brake) * hero.GetLinearVelocity());
}

bool SlowingField::mayGroan() {
    switch (def_.sound) {
    case Sound::Shared: return level_.startCooldown(quietTimer, quietSeconds);
    case Sound::Own:
        if (std::exchange(groaned_, true))
            return false;
        // One re-arm serves every field, also one that groaned only a moment before it.
        level_.after(rearmTimer, quietSeconds, [&level = level_] {
            for (Mechanic* mechanic : level.mechanics())
                if (auto* field = dynamic_cast<SlowingField*>(mechanic))
                    field->groaned_ = false;
        });
        return true;
    case Sound::None: return false;
    }
    return false;
}

void SlowingField::playZibSlowedSound() {
    if (!mayGroan())
        return;
    const b2Vec2 speed = b2Abs(level_.hero.body->GetLinearVelocity());
    if (std::max(speed.x, speed.y) > audibleSpeed)
        playSound("slowedbyGravityField.ogg");
}

} // namespace game
