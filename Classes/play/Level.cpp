// The skeleton that runs every level: it builds the backdrop, hud and gates, then runs each tick in a fixed order of
// small parts and mechanics, and hands them the touches and the world's contacts.

#include "play/Level.h"

#include "app/Navigation.h"
#include "app/Utils.h"
#include "backgrounds/ParallaxLayer.h"
#include "backgrounds/TurbulentBackdrop.h"
#include "backgrounds/VoidBackdrop.h"
#include "hud/HudLayer.h"
#include "hud/InitLevelHudLayer.h"
#include "hud/LevelHud.h"
#include "hud/powerUpPanel.h"
#include "objects/ForeseenPictures.h"

#include <algorithm>

namespace game {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 1;
constexpr int backdropZ = -10000;

std::unique_ptr<LevelHud> makeHud(Space space, int number) {
    // Every overlay picks its pictures by the stored theme, so it comes first.
    setSpaceTheme(space);
    return LevelHud::create(space, number);
}

std::unique_ptr<Node> makeBackdrop(Backdrop backdrop) {
    switch (backdrop) {
    case Backdrop::VoidGalaxy: return std::make_unique<VoidBackdrop>(VoidBackdrop::Kind::Galaxy);
    case Backdrop::VoidDeep: return std::make_unique<VoidBackdrop>(VoidBackdrop::Kind::Deep);
    case Backdrop::VoidDrifting: return std::make_unique<VoidBackdrop>(VoidBackdrop::Kind::Drifting);
    case Backdrop::Turbulent: return std::make_unique<TurbulentBackdrop>();
    case Backdrop::Solar: return std::make_unique<ParallaxLayer>(ParallaxLayer::Kind::Solar);
    case Backdrop::Earth: break;
    }
    return std::make_unique<ParallaxLayer>(ParallaxLayer::Kind::Earth);
}

} // namespace

Level::Level(int number, LevelRules familyRules)
    : w(view().visibleArea().right()), h(view().visibleArea().top()), left(view().visibleArea().left()),
      bottom(view().visibleArea().bottom()), tallPhone(Utils::GetIsiPhone5()), rules(std::move(familyRules)),
      stage(add<Node>()), hero(stage.add<Quorvane>(world, rules.gates.heroStart)), shield(stage.add<zibshield>(hero)),
      hud(adopt(makeHud(rules.space, number))), powerBar(add<powerUpPanel>()), number_(number) {
    // What an earlier level left unanswered must not act in this one.
    Utils::SetHasZibDestroyed(false);
    Utils::setClickedItemType(PowerUp::None);
    Utils::SetIsHelp(false);

    world.SetAllowSleeping(false);
    world.SetContactListener(&contacts_);
    energy.unlimited = settings().getBool(unlimitedGravityKey(rules.space));

    hud.setZ(hudZ);
    // From the hero up, all is what a player steers and reads by: where frames are drawn smaller, it stays sharp.
    hero.setKeptSharp(true);
    hud.setKeptSharp(true);
    powerBar.setKeptSharp(true);
    const Vec2 panelOffset = rules.space == Space::Solar ? Vec2{20, -220} : Vec2{10, -150};
    powerBar.setPosition(Vec2{left, bottom} + panelOffset).setZ(powerUpPanelZ);

    enableTouches();
    enableAccelerometer();
    scheduleUpdate();
}

Gate& Level::placeGates(float exitY) {
    const GateRules& gates = rules.gates;
    hero.setPosition(gates.heroStart).setZ(gates.heroZ);
    hero.moveBodyTo(gates.heroStart);

    stage.add<Gate>(rules.space, Gate::Kind::Entrance, &world, gates.entranceY).setScale(gates.scale);
    exitGate_ = &stage.add<Gate>(rules.space, Gate::Kind::Exit, &world, exitY + gates.exitLift);
    exitGate_->setScale(gates.scale).setZ(gates.exitZ);
    exitGate_->AllowForce(true);
    if (rules.space == Space::Solar)
        stage.add<GateSlice>(Vec2{gates.sliceX, exitGate_->y() + 1}).setScale(gates.scale).setZ(gates.sliceZ);
    return *exitGate_;
}

void Level::placeCoins(Vec2 first, Vec2 second, Vec2 third, Vec2 red) {
    for (const Vec2 at : {first, second, third})
        coins.add(Coin::Kind::Gold, at);
    coins.add(Coin::Kind::Red, red);
}

void Level::onEnter() {
    // Only now has the level's own constructor had its say on the rules.
    stage.adopt(makeBackdrop(rules.backdrop)).setZ(backdropZ);
    if (rules.hero.shieldSpin)
        shield.coupling.spin = rules.hero.shieldSpin;
    opening.begin();
    // Said before the first frame, so that the atlas is sized once, not each time that play brings a new picture.
    std::vector<engine::TextureUse> pictures = picturesHeldBy(*this);
    // And the overlay's panels, which are made only as they show, at the end of a run that may come at any time.
    std::vector<engine::TextureUse> overlay = picturesHeldBy(hud.overlay());
    for (const auto& panel : hud.overlay().panelsItMayShow())
        for (const engine::TextureUse& use : picturesHeldBy(*panel))
            if (std::ranges::find(overlay, use) == overlay.end())
                overlay.push_back(use);
    for (const engine::TextureUse& use : overlay)
        if (std::ranges::find(pictures, use) == pictures.end())
            pictures.push_back(use);
    director().foresee(std::move(pictures));
    // The large ones are decoded and uploaded a few rows a frame while the title card shows, so that no frame of the
    // pan or of play pays for one whole. A level that pans itself, as the fall does, pans as far as its hero.
    const float panEnd = rules.opening.ownPan ? h - hero.y() : 0;
    std::vector<engine::TextureUse> soon = picturesAlongThePan(stage, panEnd);
    // Its banner comes with the pan, so after a tutorial it is not there yet to be drawn.
    if (rules.opening.tutorial)
        soon.insert(soon.begin(), {assets().picture(InitLevelHudLayer::backgroundOf(number())).texture, 0});
    // Last, the overlay's dimming and its panels' frames, drawn whole: too large for the atlas, they are held early
    // only as what shows soon, and the frame that shows a panel would decode them.
    for (const engine::TextureUse& use : overlay)
        soon.push_back({use.texture, 0});
    director().foreseeSoonAsDrawn(std::move(soon));
}

void Level::update() {
    opening.tick();
    runMechanics(&Mechanic::earlyTick);
    camera.lead();
    powerUps.tick();
    const bool waitsForPan = ending.state() == RunState::Intro && rules.opening.waits == OpeningRules::Wait::World;
    if (!waitsForPan && !ending.stopsWorld())
        play();
    camera.settle();
    runMechanics(&Mechanic::lateTick);
    ending.holdHero();
}

void Level::play() {
    camera.follow();
    gravity.fling();
    runMechanics(&Mechanic::beforeStep);
    pullToExit(ExitRules::When::BeforeStep);
    ending.holdHero();
    world.Step(tickSeconds, velocityIterations, positionIterations);
    pullToExit(ExitRules::When::AfterStep);
    syncActors();
    gravity.pull();
    runMechanics(&Mechanic::afterStep);
    contacts_.walk([this](b2Body& first, b2Body& second) { handleContact(first, second); });
    pullToExit(ExitRules::When::AfterContacts);
    if (rules.hero.speedCap)
        capSpeed(*hero.body, *rules.hero.speedCap);
    ending.checkMargins();
    coins.collect();
}

void Level::pullToExit(ExitRules::When now) {
    if (now != rules.exit.when || !exitGate_ || ending.isOver())
        return;
    exitGate_->IsZibNearExitGate(hero);
    if (exitGate_->nearExit)
        exitGate_->PullZibBody(hero);
    else if (rules.exit.straightensHero)
        Gate::ConvertZibTONormal(hero);

    if (rules.exit.allowed == ExitRules::Allowed::WhileFree)
        exitGate_->AllowForce(!gravity.isOn());
    else if (exitGate_->nearExit)
        exitGate_->AllowForce(gravity.isOn());
}

void Level::syncActors() {
    hero.spin = gravity.heroSpin();
    hero.spinFlips = gravity.isOn() && gravity.held()->def.flipsHeroSpin;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        if (Actor* actor = Actor::of(*body))
            actor->sync();
    if (!rules.hero.spinsWhenFree && !gravity.isOn())
        hero.body->SetAngularVelocity(0);
}

void Level::handleContact(b2Body& first, b2Body& second) {
    Actor* a = Actor::of(first);
    Actor* b = Actor::of(second);
    if (!a || !b) {
        if (rules.hero.bareBodiesFixSpin)
            hero.body->SetFixedRotation(true);
        return;
    }

    const Contact contact{*a, *b};
    if (contact.involves(shield))
        shield.popBubble();
    if (std::ranges::any_of(rules.hero.tagsThatFreeSpin, [&](int tag) { return contact.involves(tag); }))
        hero.body->SetFixedRotation(false);
    for (Mechanic* mechanic : mechanics_)
        mechanic->touching(contact);
    ending.pollDestroyed();
    if (exitGate_ && contact.joins(hero, *exitGate_))
        ending.enterExit();
}

void Level::runMechanics(void (Mechanic::*hook)()) {
    for (Mechanic* mechanic : mechanics_)
        (mechanic->*hook)();
    ending.pollDestroyed();
}

void Level::touchesBegan(std::span<const Touch> touches) {
    const Vec2 onScreen = touches.front().location;
    if (rules.coinIconOpens != 0 && hud.coinIconCovers(onScreen)) {
        // The next level would start frozen if this one is left from its pause panel.
        director().resume();
        openLevel(rules.coinIconOpens);
        return;
    }
    if (ending.isOver())
        return;

    const Vec2 point = stage.fromScene(onScreen);
    for (Mechanic* mechanic : mechanics_)
        mechanic->tapped(point);
    if (ending.state() != RunState::Intro)
        hud.levelTouched(onScreen);
    // Neither the pause icon nor a near miss of the panel's buttons is a place to teleport to.
    if (!director().isPaused())
        powerUps.touchBegan(point);
    if (ending.state() == RunState::Intro) {
        opening.skip();
        return;
    }
    gravity.tap(point);
}

void Level::touchesMoved(std::span<const Touch> touches) {
    powerUps.touchMoved(stage.fromScene(touches.front().location));
}

void Level::touchesEnded(std::span<const Touch> /*touches*/) {
    powerUps.touchEnded();
}

void Level::tilted(float x) {
    for (Mechanic* mechanic : mechanics_)
        mechanic->tilted(x);
}

} // namespace game
