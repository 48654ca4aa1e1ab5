// Drifts the big trapping bubble from side to side up the level, and keeps the hero that touches it.

#include "objects/BubbleTrap.h"

#include "objects/Tags.h"

namespace game {
namespace {

constexpr const char* trapSheet = "bubble_trap_anim.plist";
/// How far beyond either side the bubble turns round.
constexpr float turnMargin = 200;
constexpr Vec2 pushRight{20, 4}; ///< Newtons.
constexpr Vec2 pushLeft{-20, 3};

} // namespace

BubbleTrap::BubbleTrap(int tag, float startY, b2World& world) {
    assets().loadSheet(trapSheet);
    setFrame(assets().frame("bubble_trap1.png"));
    setPosition({-view().windowSize().width / 2, startY}).setScale(0.8f).setTag(tag);
    run(act::forever(act::animate(assets().animation(trapSheet, "bubble_trap%d.png", 7, 0.13f))));

    addCircle(embody(world, b2_dynamicBody), (width() - 200) / 2, {.density = 0.2f, .category = hazardCategory});
}

void BubbleTrap::UpdateBubbleTrap(const Contact& contact) {
    if (movingRight_ ? x() > view().windowSize().width + turnMargin : x() < -turnMargin) {
        body->SetLinearVelocity(b2Vec2_zero);
        movingRight_ = !movingRight_;
    }
    if (!trapped_ && contact.involves(*this) && contact.involves(tags::hero)) {
        pinTogether(*contact.a.body, *contact.b.body);
        trapped_ = true;
    }
    shove(*body, movingRight_ ? pushRight : pushLeft);
}

} // namespace game
