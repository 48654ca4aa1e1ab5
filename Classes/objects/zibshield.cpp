// The shield power-up's bubble round the hero: raised, it springs hazards away until it pops, and then it is switched
// off until it is raised again.

#include "objects/zibshield.h"

#include "objects/Tags.h"

namespace game {
namespace {

constexpr const char* bubbleSheet = "bubble_anim.plist";
constexpr const char* switchOffTimer = "makeBubAvailableAgain";
constexpr float popSeconds = 0.5f;

} // namespace

zibshield::zibshield(Actor& hero) : hero_(hero) {
    setPosition(hero.position()).setTag(tags::shield);
    assets().loadSheet(bubbleSheet);
    bubble_ = &add<Sprite>(assets().frame("bubble_anim1.png"));
    bubble_->setScale(0.65f);

    addCircle(embody(*hero.body->GetWorld(), b2_dynamicBody), bubble_->width() - 320,
              {.density = 0.0002f, .friction = 1, .restitution = 10, .mask = hazardCategory});
    pinTogether(*body, *hero.body);
    switchOff();
}

void zibshield::ActivateBubble() {
    up_ = true;
    cancel(switchOffTimer);
    bubble_->stopActions();
    bubble_->setOpacity(255).setVisible(true);
    bubble_->run(act::forever(act::animate(assets().animation(bubbleSheet, "bubble_anim%d.png", 5, 0.1f))));

    body->SetEnabled(true);
    body->SetTransform(hero_.body->GetPosition(), 0);
    // Speed left over from the last bounce would otherwise kick the hero through the joint.
    body->SetLinearVelocity(hero_.body->GetLinearVelocity());
    setPosition(hero_.position());
}

void zibshield::popBubble() {
    if (!std::exchange(up_, false))
        return;
    bubble_->stopActions();
    bubble_->run(act::animate(assets().animation("popbubble_anim.plist", "popbubble%d.png", 5, 0.1f)));
    bubble_->run(act::fadeOut(popSeconds));
    after(switchOffTimer, popSeconds, [this] { switchOff(); });
}

void zibshield::switchOff() {
    bubble_->setVisible(false);
    body->SetEnabled(false);
}

} // namespace game
