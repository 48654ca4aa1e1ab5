// The balls of heat and of ice, each working once: it gives the hero its element, destroys a hero that already has it,
// or cancels the other.

#include "objects/ElementBall.h"

#include "app/Player.h"
#include "app/Utils.h"

namespace game {
namespace {

/// The small picture set's own ball definitions are drawn for this scale, so that a ball looks the same on every
/// screen.
constexpr float smallSetParticleScale = 2;

} // namespace

ElementBall::ElementBall(std::string_view particles, int tag, b2World* world, Vec2 at)
    : Actor("ball.png"), particles_(add<ParticleSystem>(particles, ParticleSpace::Relative)) {
    setPosition(at).setTag(tag);
    particles_.setPosition(size().centre()).setScale(Utils::isSmallScreen() ? smallSetParticleScale : 1);
    if (world)
        addCircle(embody(*world, b2_kinematicBody), (width() - 30) / 2, {.sensor = true, .category = hazardCategory});
}

void ElementBall::putOut() {
    particles_.stop();
    if (body)
        body->SetEnabled(false);
}

void ElementBall::relight() {
    if (!isLive())
        particles_.restart();
}

void heatball::addHeatToZib(Quorvane& hero) {
    if (!isLive())
        return;
    putOut();
    if (hero.checkIfIceIsAdded())
        hero.removeIce();
    else if (hero.checkIfHeatIsAdded())
        hero.DestroyZibByHeat();
    else
        hero.addHeatParticles();
}

void snowBall::addSnowToZib(Quorvane& hero) {
    if (!isLive())
        return;
    putOut();
    const bool fatal = hero.checkIfIceIsAdded() && !hero.destroyedByIce;
    playSound(fatal ? "zib_fullfreez.ogg" : "zib_semifreez.ogg");
    if (hero.checkIfHeatIsAdded())
        hero.removeHeat();
    else if (fatal)
        hero.DestroyZibByIce();
    else
        hero.addIceParticles();
}

void snowBall::Absorbice() {
    if (!isLive())
        return;
    putOut();
    playSound("zib_semifreez.ogg");
}

} // namespace game
