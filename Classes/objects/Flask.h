#pragma once

#include "objects/Quorvane.h"

namespace game {

/// A bubbling bottle that changes the hero's size, once. The picture changes by the flask's own amount; the body
/// is swapped for one of a fixed size and stays that way.
class Flask : public Actor {
public:
    /// However many flasks it takes, the hero is never drawn smaller.
    static constexpr float smallestScale = 0.1f;

    /// Works on the hero if the contact is the hero's with this flask's tag.
    void DetectContact(Quorvane& hero, const Contact& contact);
    /// A hidden flask does nothing.
    void RemoveObject() { setVisible(false); }

protected:
    Flask(const Animation& bubbling, int tag, float scaleChange, b2World& world, Vec2 at);

private:
    virtual void addHeroFixture(Quorvane& hero) const = 0;
    void replaceHeroBody(Quorvane& hero);

    float scaleChange_;
    bool used_ = false;
};

/// The red flask.
class ShrikningObject : public Flask {
public:
    ShrikningObject(int tag, float amount, b2World& world, Vec2 at);

private:
    void addHeroFixture(Quorvane& hero) const override;
};

/// The green flask.
class ExpandingObject : public Flask {
public:
    ExpandingObject(int tag, float amount, b2World& world, Vec2 at);

private:
    void addHeroFixture(Quorvane& hero) const override;
};

} // namespace game
