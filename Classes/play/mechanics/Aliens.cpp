// Runs a level's aliens as one: their aim and fire at the hero, the sparks where a beam strikes what blocks it, the
// wear on the exit gate and the grip of their hands.

#include "play/mechanics/Aliens.h"

#include "hud/HoodLayer.h"
#include "play/Level.h"

namespace game {
namespace {

constexpr int sparksTag = 4455;

void showSparks(Node& blocker, bool struck) {
    auto* sparks = static_cast<ParticleSystem*>(blocker.childWithTag(sparksTag));
    if (!sparks && struck)
        blocker.add<ParticleSystem>("laserparticle.plist").setPosition(blocker.size().centre()).setTag(sparksTag);
    else if (sparks && sparks->isActive() != struck)
        struck ? sparks->restart() : sparks->stop();
}

HoodLayer& solarHud(Level& level) {
    return dynamic_cast<HoodLayer&>(level.hud);
}

} // namespace

Aliens::Aliens(Level& level, Def def) : Mechanic(level), def_(std::move(def)) {
    for (const Alien& each : def_.aliens) {
        auto& alien = level.stage.add<AlienLayerLevel>(level.world, each.at, each.type,
                                                       each.topY.value_or(level.exitY()), level.hero);
        alien.setZ(def_.z);
        aliens_.push_back(&alien);
        hands_.insert(hands_.end(), {&alien.rightArm.hand, &alien.leftArm.hand});
    }
    if (def_.gateHealth)
        solarHud(level).AddGateHealthbar();
}

void Aliens::wipeOut() {
    hands_.clear();
    for (AlienLayerLevel* alien : std::exchange(aliens_, {}))
        alien->vanish();
}

void Aliens::earlyTick() {
    Gate& exit = *level_.exitGate();
    for (std::size_t i = 0; i < aliens_.size(); ++i) {
        AlienLayerLevel& alien = *aliens_[i];
        if (level_.ending.state() != RunState::Intro)
            alien.updateAlien(def_.aliens[i].aim.value_or(exit.position()));

        const Rect beam = alien.getLaser().boundingBox();
        if (def_.gateHealth && !alien.aimsAtHero())
            solarHud(level_).UpdateGateHealth(exit, beam);
        if (alien.GetIsZibCaught() || (def_.aliens[i].burnsHero && beam.intersects(level_.hero.boundingBox())))
            level_.ending.BurnZib();
    }
    coupleHands();
    for (Node* blocker : def_.blockers)
        blockBeams(*blocker);
}

void Aliens::coupleHands() {
    if (aliens_.empty() || def_.handsLoose == HandsLoose::Always)
        return;
    const bool loose = def_.handsLoose == HandsLoose::NearFirstAlien
                           ? aliens_.front()->hasHeroInReach()
                           : std::ranges::any_of(aliens_, &AlienLayerLevel::hasHeroInReach);
    for (Actor* hand : hands_)
        hand->coupling = {.place = loose ? Coupling::Place::BodyLeads : Coupling::Place::PictureLeads,
                          .angle = Coupling::Angle::Apart,
                          .spin = 0};
}

void Aliens::blockBeams(Node& blocker) {
    // Every beam that meets the blocker stops there, but each alien in turn lights the sparks or puts them out, so
    // they show only while the last alien's beam is on it.
    bool lit = false;
    for (AlienLayerLevel* alien : aliens_) {
        lit = blocker.boundingBox().intersects(alien->getLaser().boundingBox());
        if (lit)
            alien->gun.destroyLaser();
    }
    showSparks(blocker, lit);
}

void Aliens::touching(const Contact& contact) {
    Actor* hand = contact.opposite(level_.hero);
    if (def_.grip == Grip::None || std::ranges::find(hands_, hand) == hands_.end())
        return;
    level_.hero.body->SetAngularVelocity(0);
    AlienLayerLevel* holder = def_.grip == Grip::ByFirst
                                  ? aliens_.front()
                                  : std::ranges::max(aliens_, {}, &AlienLayerLevel::getAlienDistanceFromZib);
    holder->WeldAlienToHand(*hand);
}

} // namespace game
