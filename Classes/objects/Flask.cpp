// The red and green flasks that shrink or grow the hero once, its picture easing to the new size and its body swapped
// for one that fits.

#include "objects/Flask.h"

#include "app/Player.h"

namespace game {
namespace {

constexpr float resizeSeconds = 1;
constexpr Material shrunkHero{.density = 0.005f, .friction = 2, .restitution = 0.28f};

Animation bubblingOf(const char* sheet, const char* frameNames) {
    return assets().animation(sheet, frameNames, 30, 0.05f);
}

} // namespace

Flask::Flask(const Animation& bubbling, int tag, float scaleChange, b2World& world, Vec2 at)
    : scaleChange_(scaleChange) {
    if (!bubbling.frames.empty())
        setFrame(bubbling.frames.front());
    setPosition(at).setTag(tag).run(act::forever(act::animate(bubbling)));
    addCircle(embody(world, b2_dynamicBody), (width() - 20) / 2,
              {.density = 0.01f, .sensor = true, .category = hazardCategory});
}

void Flask::DetectContact(Quorvane& hero, const Contact& contact) {
    if (used_ || !isVisible() || !contact.joins(hero.tag(), tag()))
        return;
    used_ = true;
    playSound("shrink_sound.ogg");

    // A change that would pass the smallest scale goes at the same pace, and ends early.
    const float from = hero.scaleX();
    const float wanted = from + scaleChange_;
    const float reached = std::max(wanted, std::min(from, smallestScale));
    hero.run(act::scaleTo(resizeSeconds * (reached - from) / (wanted - from), reached));

    // Swapping the fixture ends the contact, which flasks of the same tag have yet to see.
    after(0, [this, &hero] { replaceHeroBody(hero); });
}

void Flask::replaceHeroBody(Quorvane& hero) {
    hero.body->DestroyFixture(hero.body->GetFixtureList());
    addHeroFixture(hero);
    body->SetEnabled(false);
    RemoveObject();
}

ShrikningObject::ShrikningObject(int tag, float amount, b2World& world, Vec2 at)
    : Flask(bubblingOf("shrinking_red_anim.plist", "shrink_red%d.png"), tag, -amount, world, at) {}

void ShrikningObject::addHeroFixture(Quorvane& hero) const {
    addCircle(*hero.body, hero.width() / 4, shrunkHero);
}

ExpandingObject::ExpandingObject(int tag, float amount, b2World& world, Vec2 at)
    : Flask(bubblingOf("expanding_green_anim.plist", "expand_green%d.png"), tag, amount, world, at) {}

void ExpandingObject::addHeroFixture(Quorvane& hero) const {
    addCircle(*hero.body, hero.width() - 100, Quorvane::material);
}

} // namespace game
