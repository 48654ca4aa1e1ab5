// The last level's fall to Earth: the shaking pan, the prompt to tap and tilt, the hero held near the top as the view
// falls, and the level cleared once the view is all the way down.

#include "play/mechanics/FreeFall.h"

#include "app/Player.h"
#include "hud/LevelHud.h"
#include "play/Level.h"

namespace game {
namespace {

constexpr float heroBelowTop = 200;
constexpr float panStartsAboveEarth = 1000;
constexpr float panSeconds = 10;
constexpr float dwindleSeconds = 1;
constexpr float promptDelay = 3; // until the title cards have gone

/// No other level waits for a touch or is steered, and this one has no tutorial to say so.
Node& addPrompt(Level& level) {
    Node& prompt = level.hud.add<Label>("Tap to fall\nTilt or use the arrow keys to steer", TextStyle{displayFont, 44});
    prompt.setPosition({view().visibleArea().centre().x, level.bottom + 330}).setOpacity(0);
    prompt.run(act::sequence({act::delay(promptDelay), act::fadeIn(0.5f)}));
    return prompt;
}

} // namespace

FreeFall::FreeFall(Level& level, const Def& def)
    : Mechanic(level), def_(def), shake_(add<Node>()), prompt_(addPrompt(level)) {
    level.world.SetGravity({0, -def.gravity});
    level.stage.setY(def.earthAt - panStartsAboveEarth).run(act::moveTo(panSeconds, {0, stageYForHero()}));
    // Two moves on one node would fight, so the shake runs on a node of its own and the stage copies it.
    shake_.run(act::loop({act::moveBy(0.2f, {-10, 0}), act::moveBy(0.2f, {10, 0})}));
}

float FreeFall::stageYForHero() const {
    return level_.h - heroBelowTop - level_.hero.y();
}

void FreeFall::earlyTick() {
    if (level_.ending.state() == RunState::Intro)
        level_.stage.setX(shake_.x());
}

void FreeFall::tapped(Vec2 /*point*/) {
    prompt_.setVisible(false);
}

void FreeFall::tilted(float x) {
    b2Body& hero = *level_.hero.body;
    hero.SetLinearVelocity({def_.steering * x, hero.GetLinearVelocity().y});
    if (glide_ != Vec2{})
        glide_.x = def_.steering * x * pointsPerMetre * tickSeconds;
}

void FreeFall::beforeStep() {
    b2Body& hero = *level_.hero.body;
    const b2Vec2 velocity = hero.GetLinearVelocity();
    hero.SetLinearVelocity({velocity.x, std::max(velocity.y, -def_.topSpeed)});

    if (level_.stage.y() < def_.earthAt)
        level_.stage.setY(stageYForHero());
    else
        goToEarth();

    // The hero of a decided run is out of the world, so it is carried on by hand.
    if (glide_ != Vec2{})
        for (const Actor* falling : level_.heroAndShield())
            falling->moveBodyTo(level_.hero.position() + glide_);
}

void FreeFall::goToEarth() {
    if (!level_.ending.LevelCleard(dwindleSeconds + Ending::clearedPanelDelay))
        return;
    for (Actor* falling : level_.heroAndShield())
        falling->run(act::scaleTo(dwindleSeconds, 0));
    glide_ = toPoints(level_.hero.body->GetLinearVelocity()) * tickSeconds;
    after(dwindleSeconds, [this] { glide_ = {}; });
}

} // namespace game
