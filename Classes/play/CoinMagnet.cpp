// Runs the coin magnet's fifteen seconds: the rings that close in on the hero and the nearby coins that fly to it.

#include "play/CoinMagnet.h"

#include "play/Level.h"

namespace game {
namespace {

constexpr float runSeconds = 15;
constexpr float reach = 350;
constexpr float ringOpacity = 100;
constexpr const char* flightTimer = "resetAction";
constexpr const char* fieldTimer = "resetMagneticField";

} // namespace

void CoinMagnet::start() {
    if (level_.ending.isOver() || std::exchange(running_, true))
        return;
    if (!particles_)
        addPictures();

    const Action pulse = act::loop({act::scaleTo(0, 2.2f), act::scaleTo(2, 0)});
    float delay = 0;
    float turn = 360;
    for (Sprite* ring : rings_) {
        ring->stopActions();
        ring->setScale(0).setOpacity(ringOpacity).run(act::spin(10, turn));
        ring->after(delay, [ring, pulse] { ring->run(pulse); });
        delay += 0.5f;
        turn = -turn;
    }
    particles_->every(fieldTimer, {.interval = 2, .delay = 1.9f}, [this] { particles_->restart(); });
    level_.after(runSeconds, [this] { stop(); });
}

void CoinMagnet::addPictures() {
    for (Sprite*& ring : rings_) {
        ring = &level_.stage.add<Sprite>(level_.rules.magnetRing);
        ring->setZ(2);
    }
    particles_ = &level_.stage.add<ParticleSystem>("magnetic.plist", ParticleSpace::Grouped).stop();
    particles_->setScale(1.1f).setZ(level_.hero.z() - 1);
}

void CoinMagnet::tick() {
    const Vec2 hero = level_.hero.position();
    // The last sparks of a magnet that has ended still fly with the hero.
    if (particles_)
        particles_->setPosition(hero);
    if (!running_)
        return;
    if (level_.ending.isOver()) {
        stop();
        return;
    }
    for (Sprite* ring : rings_)
        ring->setPosition(hero);

    for (Coin* coin : level_.coins.all()) {
        if (coin->isVisible() && !coin->isPending(flightTimer) && distance(coin->position(), hero) < reach) {
            drawIn(*coin);
            break;
        }
    }
}

void CoinMagnet::drawIn(Coin& coin) {
    coin.run(act::moveTo(0.5f, level_.hero.position()));
    // By then the hero has moved on; a last hop makes up the difference.
    coin.after(flightTimer, 0.5f, [this, &coin] { coin.run(act::moveTo(0.1f, level_.hero.position())); });
}

void CoinMagnet::stop() {
    running_ = false;
    for (Sprite* ring : rings_) {
        ring->stopActions();
        ring->run(act::fadeTo(1, 0));
    }
    particles_->cancel(fieldTimer);
    particles_->stop();
}

} // namespace game
