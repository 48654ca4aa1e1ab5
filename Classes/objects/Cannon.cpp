// The cannon that the player switches on and off to roll stones across the level, which knock out alien ships and the
// hero alike.

#include "objects/Cannon.h"

#include "app/Utils.h"

namespace game {

namespace {

struct Round {
    const char* picture;
    float behindEdge; ///< How far left of the screen it starts.
};

constexpr std::array<Round, 3> rounds{
    {{"main_asteroid_1.png", 20}, {"main_asteroid2.png", 100}, {"main_asteroid_red_1.png", 50}}};
constexpr float cannonScale = 0.8f;

} // namespace

Cannon::Cannon(float y, b2World& world, std::vector<AlienFleet*> targets)
    : cannon_(&add<Sprite>("stone_cannon.png")), targets_(std::move(targets)) {
    const Rect visible = view().visibleArea();
    // Only the gun is drawn smaller and further in; the stones show exactly where they strike.
    const float x = std::lerp(view().windowSize().width / 2, visible.left() + cannon_->width() / 4 - 50, cannonScale);
    cannon_->setPosition({x, y}).setScale(cannonScale).setZ(4);
    add<Sprite>("cannon_gate_slice.png").setPosition({x, y}).setScale(cannonScale).setZ(2);

    for (std::size_t i = 0; i < rounds.size(); ++i) {
        stones_[i] = &add<Stone>(rounds[i].picture, world, Vec2{2 * visible.right(), y});
        stones_[i]->setZ(3).setVisible(false);
        stones_[i]->body->SetEnabled(false);
    }
}

void Cannon::TriggerCannon1(Vec2 point) {
    if (cannon_->boundingBox().contains(point))
        armed_ = !armed_;
}

void Cannon::UpdateCannon(const Node& hero) {
    const Rect visible = view().visibleArea();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        Stone& stone = *stones_[i];
        if (stone.isVisible())
            strike(stone, hero);
        stone.body->SetLinearVelocity(stone.x() < visible.right() / 2 ? b2Vec2{30, 5} : b2Vec2{20, -5});
        if (stone.x() <= visible.right() + 20)
            continue;

        stone.setVisible(armed_);
        stone.body->SetEnabled(armed_);
        if (armed_) {
            stone.setPosition({visible.left() - rounds[i].behindEdge, cannon_->y() + 20});
            stone.moveBodyTo(stone.position());
            stone.body->SetLinearVelocity(b2Vec2_zero);
        }
    }
}

void Cannon::strike(const Stone& stone, const Node& hero) {
    if (stone.rockBox().intersects(hero.boundingBox()))
        Utils::SetHasZibDestroyed(true);
    const Rect box = stone.boundingBox();
    for (AlienFleet* fleet : targets_)
        if (box.intersects(fleet->shipSprite.boundingBox()))
            fleet->explode();
}

} // namespace game
