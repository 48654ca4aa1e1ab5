// A bubble pinned round something in the level, which holds it until the hero's touch pops it for good.

#include "objects/Bubble.h"

#include "objects/Tags.h"

namespace game {
namespace {

constexpr float bubbleFrameSeconds = 0.13f;
constexpr float solidAfterPopSeconds = 0.75f;
constexpr Vec2 popRecoil{-0.5f, -2}; ///< Newtons, for one step.

} // namespace

Bubble::Bubble(int tag, Actor& content) {
    const Animation wobble = assets().animation("bubble_anim.plist", "bubble_anim%d.png", 7, bubbleFrameSeconds);
    setFrame(assets().frame("bubble_anim1.png"));
    setPosition(content.position()).setScale(0.8f).setTag(tag).run(act::forever(act::animate(wobble)));
    addCircle(embody(*content.body->GetWorld(), b2_dynamicBody), (width() - 90) / 2, {.density = 0.001f});
    joint_ = &pinTogether(*content.body, *body);
}

void Bubble::UpdateBubble(const Contact& contact) {
    if (popped_ || !contact.joins(tags::hero, tag()))
        return;
    popped_ = true;
    const Actor& hero = contact.a.tag() == tags::hero ? contact.a : contact.b;
    shove(*hero.body, popRecoil);
    stopActions();
    run(act::animate(assets().animation("popbubble_anim.plist", "popbubble%d.png", 5, bubbleFrameSeconds)));
    after(solidAfterPopSeconds, [this] { Destroyjoint(); });
}

void Bubble::Destroyjoint() {
    body->GetWorld()->DestroyJoint(std::exchange(joint_, nullptr));
    body->SetEnabled(false);
    setVisible(false);
}

} // namespace game
