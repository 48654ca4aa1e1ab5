#include "Monkey.h"

#include "SceneSearch.h"
#include "app/Keys.h"
#include "engine/input/MenuItem.h"
#include "engine/render/Canvas.h"
#include "hud/HudLayer.h"
#include "hud/LevelHud.h"
#include "play/Level.h"
#include "tutorial/FirstTutorial.h"

namespace sim {

using namespace game;

namespace {

constexpr int startingCoins = 2500;
constexpr int startingStock = 5;
constexpr int ticksPerInspection = 20;
constexpr int longestAbsence = 2 * ticksPerSecond;

} // namespace

Monkey::Monkey(Sandbox& sandbox, std::string scene, std::uint64_t seed)
    : sandbox_(sandbox), home_(std::move(scene)), dice_(seed) {
    settings().setInt(keys::coins, startingCoins);
    for (const PowerUp powerUp : allPowerUps)
        settings().setInt(counterKey(powerUp), startingStock);
    visit();
}

void Monkey::play(int ticks) {
    for (const int last = tick_ + ticks; tick_ < last; ++tick_) {
        act();
        watchScene();
        sandbox_.tick();
        watchScene();
        if (tick_ % ticksPerInspection == 0)
            inspect();
        if (returnAt_ && tick_ >= *returnAt_)
            visit();
    }
    inspect();
}

void Monkey::visit() {
    director().resume();
    sandbox_.open(home_);
    watchScene();
    returnAt_.reset();
}

void Monkey::act() {
    if (dice_.chance(0.01f))
        input().setTilt(dice_.between(-1, 1));
    if (dice_.chance(0.005f))
        input().wheel(dice_.between(-300, 300));

    if (finger_ && dice_.chance(0.1f)) {
        input().release(*std::exchange(finger_, std::nullopt));
    } else if (finger_) {
        *finger_ += dice_.within({{-50, -40}, {100, 100}});
        input().move(*finger_);
    } else if (dice_.chance(0.05f)) {
        input().tap(pickPoint());
    } else if (dice_.chance(0.015f)) {
        finger_ = pickPoint();
        input().press(*finger_);
    }
}

Vec2 Monkey::pickPoint() {
    const Rect screen = view().visibleArea();
    std::vector<Vec2> things = thingsToTap();
    std::erase_if(things, [&](Vec2 point) { return !screen.contains(point); });
    return things.empty() || dice_.chance(0.3f) ? dice_.within(screen) : dice_.oneOf(things);
}

std::vector<Vec2> Monkey::thingsToTap() const {
    std::vector<Vec2> things;
    for (const MenuItem* item : findAll<MenuItem>(*director().scene()))
        if (item->isShown())
            things.push_back(middleOf(*item));
    if (!level_)
        return things;

    for (const FirstTutorial* tutorial : findAll<FirstTutorial>(*level_))
        return {middleOf(tutorial->okButton())};
    things.push_back(middleOf(level_->hero));
    for (const Gravity::Well& well : level_->gravity.wells())
        things.push_back(middleOf(*well.asteroid));
    for (const Mechanic* mechanic : level_->mechanics())
        for (const Vec2 target : mechanic->tapTargets())
            things.push_back(level_->stage.toScene()(target));
    return things;
}

void Monkey::watchScene() {
    if (std::exchange(scene_, director().scene()) != director().scene()) {
        level_ = dynamic_cast<Level*>(director().scene());
        endPanel_ = nullptr;
        const bool replayed = level_ && std::to_string(level_->number()) == home_;
        if (!replayed && !returnAt_)
            returnAt_ = tick_ + longestAbsence;
    }
    if (!level_)
        return;
    HudLayer& overlay = level_->hud.overlay();
    if (overlay.showing() != HudLayer::Showing::Cleared && overlay.showing() != HudLayer::Showing::GameOver)
        return;
    if (endPanel_ && endPanel_ != overlay.panel())
        fail("a second end panel");
    endPanel_ = overlay.panel();
}

void Monkey::inspect() const {
    Canvas unseen;
    director().draw(unseen);
    if (!assets().faulty().empty())
        fail("the faulty asset " + *assets().faulty().begin());

    for (const Node* node : findAll<Node>(*director().scene()))
        if (!std::isfinite(node->x() + node->y() + node->rotation()))
            fail("a node whose position is not finite");
    for (const b2Body* body = level_ ? level_->world.GetBodyList() : nullptr; body; body = body->GetNext())
        if (!body->GetPosition().IsValid())
            fail("a body whose position is not finite");

    if (settings().getInt(keys::coins) < 0)
        fail("a negative balance");
    for (const PowerUp powerUp : allPowerUps)
        if (settings().getInt(counterKey(powerUp)) < 0)
            fail(std::string("a negative stock of ") + counterKey(powerUp));
}

void Monkey::fail(const std::string& fault) const {
    throw std::runtime_error("tick " + std::to_string(tick_) + ": " + fault);
}

} // namespace sim
