#pragma once

#include "objects/Quorvane.h"

namespace game {

/// A glowing ball of heat or of ice. Each works once: it puts its element on the hero, destroys a hero that carries
/// the element already, or cancels the opposite one.
class ElementBall : public Actor {
public:
    /// Puts the ball out without touching the hero.
    void putOut();
    /// For demonstrations, which use a ball again and again.
    void relight();
    bool isLive() const { return particles_.isActive(); }
    const ParticleSystem& particles() const { return particles_; }

protected:
    /// Without a world the ball is only shown.
    ElementBall(std::string_view particles, int tag, b2World* world, Vec2 at);

private:
    ParticleSystem& particles_;
};

class heatball : public ElementBall {
public:
    static constexpr int usualTag = 543;

    heatball(b2World* world, Vec2 at) : ElementBall("heatball.plist", usualTag, world, at) {}

    void addHeatToZib(Quorvane& hero);
};

class snowBall : public ElementBall {
public:
    static constexpr int usualTag = 544;

    snowBall(b2World* world, Vec2 at) : ElementBall("snowball.plist", usualTag, world, at) {}

    void addSnowToZib(Quorvane& hero);
    /// Something other than the hero has taken the ice.
    void Absorbice();
};

} // namespace game
